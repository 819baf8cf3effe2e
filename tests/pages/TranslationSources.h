#pragma once
// The texts of the programs as lupdate found them in the sources: each source text of
// the translation files with its context. The German file holds every one, as any
// other does.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <optional>
#include <utility>
#include <vector>

namespace tira::test {

struct SourceText {
    QString context;
    QString source;
};

// Empty when the file cannot be read.
inline std::optional<std::vector<SourceText>> translationSources() {
    QFile file(QStringLiteral(TIRA_TRANSLATIONS_DIR "/tira_de.ts"));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::vector<SourceText> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("name")) context = xml.readElementText();
        if (xml.name() == QLatin1String("source")) texts.push_back({context, xml.readElementText()});
    }
    return texts;
}

} // namespace tira::test
