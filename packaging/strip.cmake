# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT

# Run by CPack on the staged files before it builds the package: strips every program and
# loadable library as Debian's own packages are stripped.
file(GLOB_RECURSE programs LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*"
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/lib/*.so")
if(NOT programs)
  message(FATAL_ERROR "no program staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(program ${programs})
  execute_process(
    COMMAND ${CPACK_QUORVEL_STRIP} --remove-section=.comment --remove-section=.note
            --strip-unneeded ${program}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${program}")
  endif()
endforeach()
