// Draws the logo mark's picture: a white "K" of rounded strokes with a spark beside its arms, on
// a transparent square. Only the alpha channel matters: the mark is tinted where it is drawn.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr int kSize = 512;

QPainterPath letterK() {
    QPainterPath k;
    k.moveTo(150, 110);
    k.lineTo(150, 402);
    k.moveTo(352, 110);
    k.lineTo(196, 256);
    k.lineTo(352, 402);
    return k;
}

// A four-pointed spark.
QPainterPath spark(QPointF centre, double radius) {
    QPainterPath star;
    const double waist = radius * 0.28;
    star.moveTo(centre + QPointF(0, -radius));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    return star;
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_logo <file.png>\n");
        return 2;
    }
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 64, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letterK());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPath(spark(QPointF(400, 256), 52));
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
