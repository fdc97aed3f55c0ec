# Turns assets/ into res/ and content/ in the build folder. The bake tracks its own inputs, so it runs on every build.
find_program(NESTWELL_PYTHON python3 HINTS /usr/bin REQUIRED)

add_custom_target(bake ALL
  COMMAND ${NESTWELL_PYTHON} -m bake ${CMAKE_BINARY_DIR}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tools
  COMMENT "Baking assets"
  VERBATIM)
