# 64-bit ARM (arm64) with Debian's cross compiler and multiarch libraries.
set(BW_CROSS_TRIPLET aarch64-linux-gnu)
set(BW_CROSS_PROCESSOR aarch64)
set(BW_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
