# Lays the run-time folders Data, Beeld and Geluid beside the executable.
# Files are copied when they change; files the program writes itself (the top-10 table) are never
# shipped, so a rebuild does not wipe the scores of whoever played in the build folder.
file(GLOB_RECURSE TUINZIN_ASSET_FILES CONFIGURE_DEPENDS
  RELATIVE ${CMAKE_SOURCE_DIR}/assets
  ${CMAKE_SOURCE_DIR}/assets/Data/*
  ${CMAKE_SOURCE_DIR}/assets/Beeld/*
  ${CMAKE_SOURCE_DIR}/assets/Geluid/*)
set(TUINZIN_ASSET_OUTPUTS)
foreach(rel ${TUINZIN_ASSET_FILES})
  if(rel MATCHES "(^|/)\\.|LICENSE|README")
    continue()
  endif()
  set(out ${TUINZIN_RUNDIR}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/assets/${rel} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${rel}
    COMMENT "Laying out ${rel}" VERBATIM)
  list(APPEND TUINZIN_ASSET_OUTPUTS ${out})
endforeach()
add_custom_target(runtime_assets ALL DEPENDS ${TUINZIN_ASSET_OUTPUTS})
