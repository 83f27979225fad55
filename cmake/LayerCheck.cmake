# Writes, for each library of the program, its kind, its sources and what it links, so that a test can hold every
# #include to the libraries that its file's library links: the linker alone misses what a header only declares.

# tessar_targets_under(<variable> <folder>): the targets defined in the folder and in the folders under it.
function(tessar_targets_under variable folder)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS folders)
    tessar_targets_under(more ${subfolder})
    list(APPEND targets ${more})
  endforeach()
  set(${variable} ${targets} PARENT_SCOPE)
endfunction()

function(tessar_write_library_map folder output)
  tessar_targets_under(targets ${folder})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      string(APPEND content "${target}\t${type}\t$<TARGET_PROPERTY:${target},SOURCE_DIR>\t"
        "$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,;>\t$<JOIN:$<TARGET_PROPERTY:${target},LINK_LIBRARIES>,;>\n")
    endif()
  endforeach()
  file(GENERATE OUTPUT ${output} CONTENT "${content}")
endfunction()
