#pragma once
// A bar drawn from an empty and a full picture, filled in proportion to a position
// between a minimum and a maximum. UpdaterProgressBar is the updater's variant.

#include <QImage>
#include <QWidget>

namespace tira::skinkit {

class SkinProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit SkinProgressBar(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    void setPictures(const QImage& empty, const QImage& full);
    void setRange(int minimum, int maximum);
    void setPosition(int position);
    void setVertical(bool vertical);

    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int position() const { return position_; }

    // The part of the full picture shown and where it goes; an empty target when the
    // bar shows only the empty picture.
    struct Fill {
        QRect source;
        QRect target;
    };
    virtual Fill fill() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Filled length along the bar for a bar of the given length.
    int filledLength(int length) const;
    // Which tenth of the range the position is in: a change is announced only when it
    // moves to another tenth, so a screen reader is not flooded.
    int tenth() const;

    QImage empty_;
    QImage full_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool vertical_ = false;
};

} // namespace tira::skinkit
