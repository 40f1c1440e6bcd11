#pragma once

#include <benchmark/benchmark.h>
#include <QGuiApplication>

// main() of a benchmark that draws: fonts and images need a QGuiApplication
// (windows a QApplication), which runs offscreen unless a platform is asked for.
template <class Application = QGuiApplication> int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
