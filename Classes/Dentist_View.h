// Dentist_View: the dentist. The chosen patient with its mouth open and the
// dental tools on the tray; left for patient selection by the navigation
// button or the device back key.
#pragma once
#include "Department_View.h"
#include "core/Scene.h"

class Dentist_View : public Department_View {
public:
    static eng::Scene* scene();
    static Dentist_View* create();
    bool init() override;
    const char* className() const override { return "Dentist_View"; }

    eng::Vec2 Touch_Point;

protected:
    Dentist_View() : Department_View(DepartmentKind::Dentist) {}
};
