# Shared part of the Debian cross toolchains: included by one file per
# architecture after it has set BW_CROSS_TRIPLET, BW_CROSS_PROCESSOR and
# BW_CROSS_QEMU (and, if the emulated programs need some environment,
# BW_CROSS_EMULATOR_ENV: `env NAME=VALUE...`). Compilers are Debian's crossbuild-essential ones; libraries
# and headers are the multiarch packages of that architecture; programs built
# for the target run through qemu-user (no binfmt registration is needed).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${BW_CROSS_PROCESSOR})
set(CMAKE_LIBRARY_ARCHITECTURE ${BW_CROSS_TRIPLET})

set(CMAKE_C_COMPILER ${BW_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${BW_CROSS_TRIPLET}-g++)
set(PKG_CONFIG_EXECUTABLE ${BW_CROSS_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the target")

# Multiarch keeps the target's libraries in /usr/lib/<triplet> beside the
# host's: search the root, and only those folders for libraries and packages.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake)

# The target's dynamic loader and libraries are installed in / (libc6:<arch>),
# so qemu needs no sysroot of its own.
find_program(BW_CROSS_QEMU_PATH ${BW_CROSS_QEMU} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${BW_CROSS_EMULATOR_ENV} ${BW_CROSS_QEMU_PATH})
