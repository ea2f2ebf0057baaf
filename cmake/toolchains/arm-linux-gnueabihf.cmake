# 32-bit ARM (armhf: ARMv7, EABI5, hard float) with Debian's cross compiler
# and multiarch libraries.
set(BW_CROSS_TRIPLET arm-linux-gnueabihf)
set(BW_CROSS_PROCESSOR armv7l)
set(BW_CROSS_QEMU qemu-arm)
# Mesa's llvmpipe, run by qemu-arm, samples textures wrong (a picture comes
# out in one colour) where softpipe, given the same calls, draws it right:
# programs under the emulator draw with softpipe.
set(BW_CROSS_EMULATOR_ENV env GALLIUM_DRIVER=softpipe)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch.cmake)
