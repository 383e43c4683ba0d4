# The core's sources (src/exercise, src/history, src/sketch, src/support): plain C++20 on
# the standard library alone. The desktop build and the web edition's
# Emscripten build both include this list, so a core unit is added once.
# Paths are absolute, made from this file's place in the tree, so the list
# works from any including CMakeLists.txt.
get_filename_component(STEVNARO_CORE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(STEVNARO_CORE_SOURCES)
foreach(source
    src/exercise/AnswerMode.h
    src/exercise/Bearing.cpp src/exercise/Bearing.h
    src/exercise/Chain.cpp src/exercise/Chain.h
    src/exercise/ChainMistakes.cpp src/exercise/ChainMistakes.h
    src/exercise/ChainMarking.cpp src/exercise/ChainMarking.h
    src/exercise/ChainTexts.cpp src/exercise/ChainTexts.h
    src/exercise/CompassPoint.cpp src/exercise/CompassPoint.h
    src/exercise/CourseInput.cpp src/exercise/CourseInput.h
    src/exercise/CurrentTriangle.cpp src/exercise/CurrentTriangle.h
    src/exercise/DeviationCurve.cpp src/exercise/DeviationCurve.h
    src/exercise/DeviationTable.cpp src/exercise/DeviationTable.h
    src/exercise/ExerciseGenerator.cpp src/exercise/ExerciseGenerator.h
    src/exercise/ExerciseSession.cpp src/exercise/ExerciseSession.h
    src/exercise/ExerciseState.h
    src/exercise/ExerciseTexts.cpp src/exercise/ExerciseTexts.h
    src/exercise/ExerciseType.h
    src/exercise/HelpTopics.h
    src/exercise/Explanation.cpp src/exercise/Explanation.h
    src/exercise/Mistakes.cpp src/exercise/Mistakes.h
    src/exercise/OwnTask.cpp src/exercise/OwnTask.h
    src/exercise/StudentAnswer.cpp src/exercise/StudentAnswer.h
    src/exercise/Swinging.cpp src/exercise/Swinging.h
    src/exercise/Utf8Texts.cpp src/exercise/Utf8Texts.h
    src/history/AnswerRecord.cpp src/history/AnswerRecord.h
    src/history/HistoryCsv.cpp src/history/HistoryCsv.h
    src/history/KindNames.cpp src/history/KindNames.h
    src/history/PlotGeometry.cpp src/history/PlotGeometry.h
    src/history/PlotSvg.cpp src/history/PlotSvg.h
    src/history/TotalsOf.cpp src/history/TotalsOf.h
    src/sketch/Canvas.h
    src/sketch/ChainSketch.cpp src/sketch/ChainSketch.h
    src/sketch/ExerciseSketch.cpp src/sketch/ExerciseSketch.h
    src/sketch/PenGuard.h
    src/sketch/SketchAddress.cpp src/sketch/SketchAddress.h
    src/sketch/SvgCanvas.cpp src/sketch/SvgCanvas.h
    src/sketch/SvgText.cpp src/sketch/SvgText.h
    src/sketch/Ugraph.cpp src/sketch/Ugraph.h
    src/support/Calendar.cpp src/support/Calendar.h
    src/support/Clock.cpp src/support/Clock.h
    src/support/Colours.h
    src/support/Grading.cpp src/support/Grading.h
    src/support/Leitner.cpp src/support/Leitner.h
    src/support/Random.cpp src/support/Random.h
    src/support/SevenPointScale.cpp src/support/SevenPointScale.h
    src/support/UStringL.cpp src/support/UStringL.h
    src/support/UTexts.cpp src/support/UTexts.h
    src/support/Umath.cpp src/support/Umath.h)
  list(APPEND STEVNARO_CORE_SOURCES "${STEVNARO_CORE_ROOT}/${source}")
endforeach()
