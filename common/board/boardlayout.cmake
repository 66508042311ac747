# The board rule both programs lay the board out by; header only, no toolkit. The score
# server's build takes it alone, for the rules library.
add_library(pomble_boardlayout INTERFACE)
target_include_directories(pomble_boardlayout INTERFACE ${CMAKE_CURRENT_LIST_DIR})
