# The bytes of a player's saved game; plain C++, links nothing but the standard library.
add_library(pomble_savedgame STATIC ${CMAKE_CURRENT_LIST_DIR}/SavedGame.h ${CMAKE_CURRENT_LIST_DIR}/SavedGame.cpp)
target_include_directories(pomble_savedgame PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(pomble_savedgame PUBLIC pomble_boardlayout)
set_target_properties(pomble_savedgame PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
