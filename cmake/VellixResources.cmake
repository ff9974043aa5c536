# vellix_add_numbered_resources(<target> <resource name> TYPE <type>
#                               FILES <dir>/<id>.<ext>...)
# Compiles each file into the target under ":/<type>/<id>", the path the
# resource loader (util/resource_loader.h) looks a resource up by.
function(vellix_add_numbered_resources target name)
  cmake_parse_arguments(ARG "" "TYPE" "FILES" ${ARGN})
  foreach(file ${ARG_FILES})
    get_filename_component(id ${file} NAME_WE)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS "${ARG_TYPE}/${id}")
  endforeach()
  qt_add_resources(${target} ${name} PREFIX "/" FILES ${ARG_FILES})
endfunction()
