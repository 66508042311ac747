# The rules of the game; plain C++, links nothing but the standard library. The score server
# links it to replay proofs, also in its build without the game.
include(${CMAKE_CURRENT_LIST_DIR}/savedgame.cmake)
add_library(pomble_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BoardModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MoveResolution.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Frame.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Collapse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameFlow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UndoHistory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoardEditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameSaving.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyboardCursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SeededDeal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Base64Url.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameProof.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProofTrail.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProofBoard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProofReplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Game.h
  ${CMAKE_CURRENT_LIST_DIR}/FramePainter.h
  ${CMAKE_CURRENT_LIST_DIR}/GameHost.h
  ${CMAKE_CURRENT_LIST_DIR}/SplitMix64.h
)
target_include_directories(pomble_core PUBLIC
  ${CMAKE_CURRENT_LIST_DIR}
  ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(pomble_core PUBLIC pomble_boardlayout pomble_savedgame)
set_target_properties(pomble_core PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

