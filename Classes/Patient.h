// Patient: the six animal patients by number, as Patient_Selection_Global
// holds them, and the one look-up of a per-patient table row. Every
// per-patient table has one row per patient, bear first.
#pragma once
#include <cstddef>
#include <cstdint>

enum class Patient : int32_t { Bear = 1, Cat, Cow, Dog, Panda, Lion };

constexpr int32_t kPatientCount = 6;

// Whether `number` names a patient (1..6).
constexpr bool isPatient(int32_t number) { return number >= 1 && number <= kPatientCount; }

constexpr int32_t numberOf(Patient patient) { return static_cast<int32_t>(patient); }

// The row of patient `number` in a table of one row per patient, or null for
// any number that names no patient.
template <typename Row, std::size_t N>
constexpr const Row* patientRow(const Row (&rows)[N], int32_t number) {
    static_assert(N == kPatientCount, "a per-patient table has one row per patient");
    return isPatient(number) ? &rows[number - 1] : nullptr;
}

template <typename Row, std::size_t N>
constexpr const Row* patientRow(const Row (&rows)[N], Patient patient) {
    return patientRow(rows, numberOf(patient));
}

// For tables that also write the patient number in their rows: whether row i
// is patient i + 1's, so the look-up by place and the key column agree.
template <typename Row, std::size_t N>
constexpr bool keyedInPatientOrder(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].patient != static_cast<int32_t>(i + 1)) return false;
    }
    return N == kPatientCount;
}
