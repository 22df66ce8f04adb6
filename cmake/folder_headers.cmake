# SPDX-FileCopyrightText: 2026 Quorvel Software
# SPDX-License-Identifier: MIT

# quorvel_folder_headers(TARGET): the headers of TARGET's folder become includable as
# "FOLDER/name.h" by TARGET and by whatever links it, and by nothing else. The project root is
# never an include directory: a folder is offered through a directory of its own in the build
# tree that holds a single link to it, so a target sees its own folder and the folders of the
# libraries it links, and an include of a folder further up does not compile.
function(quorvel_folder_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" key ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${key})
  if(NOT EXISTS ${root}/${folder})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
