// Decoding the skin's sheets, the largest part of the configuration program's start-up:
// the main window's sheet (800x596) and a page's (783x349), each read from its file the
// program's way and through the general image reader, for comparison.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

#include "skinkit/SkinResources.h"

namespace {

QString sheetPath(const char* name) { return QStringLiteral(TIRA_CONFIG_SKIN_DIR "/") + QLatin1String(name); }

QImage generalReader(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// One sheet decoded from its file by `load`.
void decodeSheet(benchmark::State& state, QImage (*load)(const QString&), const char* name) {
    const QString path = sheetPath(name);
    for (auto _ : state) {
        QImage image = load(path);
        if (image.isNull()) {
            state.SkipWithError("the sheet cannot be read");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_LoadSheet(benchmark::State& state, const char* name) {
    decodeSheet(state, &tira::skinkit::SkinResources::loadImageFile, name);
}
BENCHMARK_CAPTURE(BM_LoadSheet, main_window, "Main_Normal.bmp");
BENCHMARK_CAPTURE(BM_LoadSheet, page, "Sensor_Normal.bmp");

void BM_GeneralReader(benchmark::State& state, const char* name) { decodeSheet(state, &generalReader, name); }
BENCHMARK_CAPTURE(BM_GeneralReader, main_window, "Main_Normal.bmp");
BENCHMARK_CAPTURE(BM_GeneralReader, page, "Sensor_Normal.bmp");

} // namespace

int main(int argc, char** argv) {
    // The image readers are plug-ins that need an application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
