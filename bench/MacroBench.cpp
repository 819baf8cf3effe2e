// Cost of a long recording on the macro page's event list: adding one event (with the
// layout and scroll requests it makes) and painting the list, for macros of 10 to 5,000
// events. Both should stay flat as the macro grows: the user types into a recording of
// any length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "pages/macros/MacroEventList.h"
#include "profiles/ProfileMacro.h"
#include "skinkit/SkinScrollBar.h"

namespace {

// The event list at its page size with plain pictures, holding a macro of n key events
// shown at its end, as a recording leaves it.
struct EventList {
    explicit EventList(int n) {
        list.resize(200, 199);
        QImage background(200, 199, QImage::Format_RGB32);
        background.fill(Qt::black);
        list.setBackground(background);
        QImage track(23, 199, QImage::Format_RGB32);
        track.fill(Qt::darkGray);
        QImage part(23, 16, QImage::Format_RGB32);
        part.fill(Qt::gray);
        list.setScrollPictures(track, part, part, part, part, part, part);
        // Shown (offscreen), so that its scroll bar takes the rows' scroll requests.
        list.show();
        list.selectMacro(u"Long", 16);
        for (int i = 0; i < n; ++i) addKey(i, tira::macros::kInsertAppend);
    }
    // As the recorder adds a key: the list then does what the macro asks of it.
    void addKey(int i, int mode) {
        list.follow(list.currentMacro()->addEvent(tira::profiles::EVENT_KEY, static_cast<std::int16_t>('A' + i % 26),
                                                  static_cast<std::uint8_t>(i % 2), 20, mode));
    }
    tira::macros::MacroLibrary library;
    tira::macros::MacroRecorder recorder;
    tira::pages::MacroEventList list{nullptr, 1070, QStringLiteral("Events"), library, recorder};
};

// One iteration: a recorded key goes on the end (the rows are laid out and the list
// scrolls to show it), then the context menu's Delete takes that selected last event
// off again, which selects the first event and scrolls the list to its start. So the
// macro keeps its length, and each iteration is what a user does when recording one
// key and deleting it.
void BM_AddEvent(benchmark::State& state) {
    EventList fixture(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        fixture.addKey(i++, tira::macros::kInsertAppend);
        fixture.list.menuPicked(tira::pages::kEntryDelete);
    }
}
BENCHMARK(BM_AddEvent)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000);

// One iteration: a key inserted behind the selected event in the middle of the macro
// (recording "after event"), the context menu's Delete of that new event (which selects
// its successor), and "select previous event" back onto the middle one. The events
// behind the middle move twice, once for the insertion and once for the deletion.
void BM_InsertInMiddle(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EventList fixture(n);
    tira::macros::Macro* macro = fixture.list.currentMacro();
    for (int step = 0; step < n / 2; ++step) macro->selectPreviousEvent();
    int i = 0;
    for (auto _ : state) {
        fixture.addKey(i++, tira::macros::kInsertAfterSelected);
        fixture.list.menuPicked(tira::pages::kEntryDelete);
        macro->selectPreviousEvent();
    }
    if (macro->firstSelectedIndex() != n - 1 - n / 2) state.SkipWithError("the selection left the middle");
}
BENCHMARK(BM_InsertInMiddle)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000);

// One repaint of the list at the end of the macro.
void BM_PaintEventList(benchmark::State& state) {
    EventList fixture(static_cast<int>(state.range(0)));
    QImage target(fixture.list.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        fixture.list.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_PaintEventList)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000);

} // namespace

int main(int argc, char** argv) {
    // Drawing needs an application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
