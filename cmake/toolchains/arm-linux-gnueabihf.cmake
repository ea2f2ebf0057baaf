# 32-bit ARM (armhf: ARMv7, EABI5, hard float) with Debian's cross compiler
# and multiarch libraries.
set(BW_CROSS_TRIPLET arm-linux-gnueabihf)
set(BW_CROSS_PROCESSOR armv7l)
set(BW_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
