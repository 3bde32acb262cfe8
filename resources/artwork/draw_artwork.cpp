// Draws the program's pictures: window icon, banner, product photograph, the
// boost and buck schematics and the About logo, each at 1x, 2x (NAME@2x.png)
// and 3x (NAME@3x.png) for scaled screens, and the icon also in the other
// sizes of the desktop's icon theme and as SVG. Usage: draw_artwork OUTPUT_DIR
//
// Every picture is drawn in the coordinates of its 1x size; a larger picture
// is an image with that device pixel ratio, so the painter draws the same
// lines and text at the finer resolution instead of enlarging pixels.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <cmath>
#include <utility>

namespace {

const QColor kPaleYellow(255, 250, 205);

QImage NewImage(int w, int h, const QColor& ground, double scale) {
    QImage image(qRound(w * scale), qRound(h * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(ground);
    return image;
}

// 16 x 16: a yellow square, a thick black ring in the middle, short black bars
// down both side edges. IconSvg() is the same drawing as SVG.
QImage Icon(double scale) {
    QImage image = NewImage(16, 16, QColor(255, 220, 0), scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2.5));
    p.drawEllipse(QPointF(8, 8), 4.2, 4.2);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int y = 2; y < 14; y += 3) {
        p.drawRect(0, y, 2, 2);
        p.drawRect(14, y, 2, 2);
    }
    return image;
}

QByteArray IconSvg() {
    QByteArray svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
        "viewBox=\"0 0 16 16\">\n"
        "  <rect width=\"16\" height=\"16\" fill=\"#ffdc00\"/>\n"
        "  <circle cx=\"8\" cy=\"8\" r=\"4.2\" fill=\"none\" stroke=\"#000\" "
        "stroke-width=\"2.5\"/>\n";
    for (int y = 2; y < 14; y += 3) {
        for (int x : {0, 14}) {
            svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"2\" height=\"2\"/>\n")
                       .arg(x)
                       .arg(y)
                       .toLatin1();
        }
    }
    return svg + "</svg>\n";
}

QFont SerifFont(int px, bool bold) {
    QFont font;
    font.setFamilies({"Liberation Serif", "DejaVu Serif", "serif"});
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

QFont SansFont(int px, bool bold = false) {
    QFont font;
    font.setFamilies({"Liberation Sans", "DejaVu Sans", "sans-serif"});
    font.setPixelSize(px);
    font.setBold(bold);
    return font;
}

// 412 x 60: the maker's name in large bold serif capitals with a registered
// sign, then a line about its trade, on pale yellow.
QImage Banner(double scale) {
    QImage image = NewImage(412, 60, kPaleYellow, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(SerifFont(40, true));
    p.drawText(QRect(8, 4, 180, 52), Qt::AlignLeft | Qt::AlignVCenter, "RILMO");
    const int nameWidth = QFontMetrics(p.font()).horizontalAdvance("RILMO");
    p.setFont(SerifFont(12, false));
    p.drawText(QPoint(8 + nameWidth + 1, 18), QString::fromUtf8("®"));
    p.setFont(SerifFont(15, false));
    p.drawText(QRect(8 + nameWidth + 16, 4, 412, 52), Qt::AlignLeft | Qt::AlignVCenter,
               "chokes, transformers and cores");
    return image;
}

// 105 x 58: a washed-out view of chokes and cores on white.
QImage Photo(double scale) {
    QImage image = NewImage(105, 58, Qt::white, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ferrite(150, 150, 160), copper(215, 160, 110), dark(110, 110, 120);
    // Ring cores and a toroidal choke.
    p.setPen(QPen(dark, 1));
    p.setBrush(ferrite);
    p.drawEllipse(QPointF(16, 18), 12, 12);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 18), 5, 5);
    p.setBrush(ferrite);
    p.drawEllipse(QPointF(44, 15), 9, 9);
    p.setPen(QPen(copper, 2));
    for (int a = 0; a < 360; a += 30) {
        const double r = a * M_PI / 180;
        p.drawLine(QPointF(44 + 4 * std::cos(r), 15 + 4 * std::sin(r)),
                   QPointF(44 + 10 * std::cos(r), 15 + 10 * std::sin(r)));
    }
    p.setPen(QPen(dark, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(44, 15), 3.5, 3.5);
    // Drum-core chokes: a winding between two flanges.
    for (int i = 0; i < 3; ++i) {
        const int x = 8 + i * 22;
        p.setBrush(ferrite);
        p.drawRect(x, 36, 16, 3);
        p.drawRect(x, 52, 16, 3);
        p.setBrush(copper);
        p.drawRect(x + 2, 39, 12, 13);
    }
    // A pot core on a base.
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(76, 44, 24, 10);
    p.setBrush(ferrite);
    p.drawEllipse(QPointF(88, 30), 13, 13);
    p.setBrush(copper);
    p.drawEllipse(QPointF(88, 30), 6, 6);
    p.end();
    // Washed out: blend halfway towards white.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            image.setPixelColor(x, y,
                                QColor((c.red() + 255 * 2) / 3, (c.green() + 255 * 2) / 3,
                                       (c.blue() + 255 * 2) / 3));
        }
    }
    return image;
}

// Schematic symbols, black on white, drawn with 1-pixel lines.
class Schematic {
  public:
    explicit Schematic(QImage& image) : p_(&image) {
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setFont(SansFont(10, true));
    }
    void Line(double x1, double y1, double x2, double y2) {
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void Dot(double x, double y) {
        p_.setBrush(Qt::black);
        p_.drawEllipse(QPointF(x, y), 1.8, 1.8);
        p_.setBrush(Qt::NoBrush);
    }
    // An open terminal, with "+" beside it when plus is set.
    void Terminal(double x, double y, bool plus, double labelDx = -10, double labelDy = -4) {
        p_.setBrush(Qt::white);
        p_.drawEllipse(QPointF(x, y), 3, 3);
        p_.setBrush(Qt::NoBrush);
        if (plus) p_.drawText(QPointF(x + labelDx, y + labelDy), "+");
    }
    // Ground symbol hanging from (x, y).
    void Ground(double x, double y) {
        Line(x, y, x, y + 5);
        Line(x - 6, y + 5, x + 6, y + 5);
        Line(x - 4, y + 8, x + 4, y + 8);
        Line(x - 2, y + 11, x + 2, y + 11);
    }
    // A coil of four turns from (x, y) along the axis, with the core line beside it.
    void CoilVertical(double x, double y1, double y2) {
        const double turn = (y2 - y1) / 4;
        for (int i = 0; i < 4; ++i) {
            p_.drawArc(QRectF(x - turn / 2, y1 + i * turn, turn, turn), 90 * 16, -180 * 16);
        }
        Line(x + turn / 2 + 3, y1, x + turn / 2 + 3, y2);
    }
    void CoilHorizontal(double x1, double x2, double y) {
        const double turn = (x2 - x1) / 4;
        for (int i = 0; i < 4; ++i) {
            p_.drawArc(QRectF(x1 + i * turn, y - turn / 2, turn, turn), 0, 180 * 16);
        }
        Line(x1, y - turn / 2 - 3, x2, y - turn / 2 - 3);
    }
    // Diode with the anode at 'from' and the cathode at 'to' (horizontal or vertical).
    void Diode(QPointF from, QPointF to) {
        const QPointF axis = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        const QPointF normal(-axis.y(), axis.x());
        const QPointF mid = (from + to) / 2;
        const QPointF base = mid - axis * 5, tip = mid + axis * 5;
        Line(from.x(), from.y(), base.x(), base.y());
        Line(tip.x(), tip.y(), to.x(), to.y());
        QPolygonF triangle{base + normal * 6, base - normal * 6, tip};
        p_.setBrush(Qt::black);
        p_.drawPolygon(triangle);
        p_.setBrush(Qt::NoBrush);
        const QPointF b1 = tip + normal * 6, b2 = tip - normal * 6;
        Line(b1.x(), b1.y(), b2.x(), b2.y());
    }
    // N-channel MOSFET with the drain at (x, top), the source at (x, bottom) and
    // the gate lead leaving to the left at the middle; returns the gate lead's end.
    QPointF Mosfet(double x, double top, double bottom) {
        const double mid = (top + bottom) / 2;
        Line(x, top, x, mid - 8);
        Line(x, mid - 8, x - 6, mid - 8);
        Line(x, bottom, x, mid + 8);
        Line(x, mid + 8, x - 6, mid + 8);
        Line(x - 6, mid, x, mid);  // body to source
        Line(x, mid, x, mid + 8);
        for (double y : {mid - 10.0, mid - 2.0, mid + 6.0}) Line(x - 6, y, x - 6, y + 4);
        Line(x - 10, mid - 9, x - 10, mid + 9);  // gate plate
        // Arrow into the channel (N-channel).
        QPolygonF arrow{QPointF(x - 6, mid), QPointF(x - 2, mid - 2.5), QPointF(x - 2, mid + 2.5)};
        p_.setBrush(Qt::black);
        p_.drawPolygon(arrow);
        p_.setBrush(Qt::NoBrush);
        return QPointF(x - 10, mid + 9);
    }
    // A pulse train drawn above a point.
    void Pulses(double x, double y) {
        QPainterPath path(QPointF(x, y));
        for (int i = 0; i < 3; ++i) {
            const double x0 = x + i * 6;
            path.lineTo(x0, y - 5);
            path.lineTo(x0 + 3, y - 5);
            path.lineTo(x0 + 3, y);
            path.lineTo(x0 + 6, y);
        }
        p_.drawPath(path);
    }
    // Polarised capacitor between (x, top) and (x, bottom).
    void Capacitor(double x, double top, double bottom) {
        const double mid = (top + bottom) / 2;
        Line(x, top, x, mid - 3);
        Line(x - 8, mid - 3, x + 8, mid - 3);
        p_.drawArc(QRectF(x - 10, mid + 1, 20, 8), 30 * 16, 120 * 16);
        Line(x, mid + 1, x, bottom);
        p_.setFont(SansFont(8, true));
        p_.drawText(QPointF(x + 5, mid - 6), "+");
        p_.setFont(SansFont(10, true));
    }

  private:
    QPainter p_;
};

constexpr double kRail = 122;

// Both converters: the line from x = 92 to the "+" output terminal with the
// polarised capacitor down to the rail.
void OutputWithCapacitor(Schematic& s, double node) {
    s.Line(92, node, 114, node);
    s.Terminal(117, node, true, -6, -6);
    s.Dot(104, node);
    s.Capacitor(104, node, kRail);
}

// The gate lead to the drive terminal on the left, with its pulse train.
void GateDrive(Schematic& s, QPointF gate) {
    s.Line(gate.x(), gate.y(), 14, gate.y());
    s.Terminal(11, gate.y(), false);
    s.Pulses(15, gate.y() - 4);
}

// The ground rail joining the switch or diode at x and the capacitor, with a
// ground terminal at both bottom corners.
void GroundRail(Schematic& s, double x) {
    s.Line(12, kRail, 116, kRail);
    s.Dot(x, kRail);
    s.Dot(104, kRail);
    s.Terminal(12, kRail, false);
    s.Terminal(116, kRail, false);
    s.Ground(12, kRail + 3);
    s.Ground(116, kRail + 3);
}

QImage Boost(double scale) {
    QImage image = NewImage(128, 145, Qt::white, scale);
    Schematic s(image);
    const double node = 70, x = 52;
    s.Terminal(14, 12, true, -10, 14);
    s.Line(17, 12, x, 12);
    s.Line(x, 12, x, 22);
    s.CoilVertical(x, 22, 54);
    s.Line(x, 54, x, node);
    s.Dot(x, node);
    s.Diode(QPointF(x, node), QPointF(92, node));
    OutputWithCapacitor(s, node);
    const QPointF gate = s.Mosfet(x, node, kRail);
    GateDrive(s, gate);
    GroundRail(s, x);
    return image;
}

QImage Buck(double scale) {
    QImage image = NewImage(128, 145, Qt::white, scale);
    Schematic s(image);
    const double node = 72, x = 46;
    s.Terminal(x, 8, true, 6, 4);
    const QPointF gate = s.Mosfet(x, 11, 50);
    GateDrive(s, gate);
    s.Line(x, 50, x, node);
    s.Dot(x, node);
    s.Line(x, node, 58, node);
    s.CoilHorizontal(58, 92, node);
    OutputWithCapacitor(s, node);
    s.Diode(QPointF(x, kRail), QPointF(x, node));  // cathode at the node
    GroundRail(s, x);
    return image;
}

// 228 x 60, four colours: four lines of dark sans-serif type on pale yellow.
QImage Logo(double scale) {
    QImage image = NewImage(228, 60, kPaleYellow, scale);
    QPainter p(&image);
    p.setPen(QColor(40, 40, 40));
    p.setFont(SansFont(12, true));
    p.drawText(QPoint(6, 13), "RILMO s.r.o.");
    p.setFont(SansFont(10));
    p.drawText(QPoint(6, 27), "Example Street 1, 000 00 Exampletown");
    p.drawText(QPoint(6, 41), "Czech Republic");
    p.drawText(QPoint(6, 55), "Tel./Fax: +420 000 000 000");
    p.end();
    return image.convertToFormat(QImage::Format_Indexed8,
                                 {kPaleYellow.rgb(), QColor(40, 40, 40).rgb(),
                                  QColor(120, 120, 110).rgb(), QColor(190, 185, 160).rgb()});
}

// The same picture with a palette when it has at most 256 colours (all of ours
// do). The window decodes every picture at each start, and a stored palette
// picture decodes several times faster than a compressed true-colour one.
QImage WithPalette(const QImage& image) {
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (seen.contains(pixel)) continue;
            if (colours.size() == 256) return image;
            seen.insert(pixel);
            colours.append(pixel);
        }
    }
    return image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]) + '/';
    bool ok = true;
    // The 1x pictures are decoded at every start: stored uncompressed (quality
    // 100) with a palette, they decode fastest. The others are read only on
    // scaled screens and are stored compressed.
    const auto save = [&](const QImage& image, const QString& name, int quality) {
        QImage stored = WithPalette(image);
        stored.setDevicePixelRatio(1);
        ok = stored.save(dir + name, "PNG", quality) && ok;
    };
    using Drawing = QImage (*)(double);
    const std::pair<const char*, Drawing> pictures[] = {
        {"icon", Icon},   {"banner", Banner}, {"photo", Photo},
        {"boost", Boost}, {"buck", Buck},     {"logo", Logo},
    };
    for (const auto& [name, draw] : pictures) {
        save(draw(1), QStringLiteral("%1.png").arg(name), 100);
        for (int scale : {2, 3})
            save(draw(scale), QStringLiteral("%1@%2x.png").arg(name).arg(scale), -1);
    }
    // The icon theme's other sizes, for menus and launchers.
    for (int size : {22, 24, 64, 128, 256}) {
        save(Icon(size / 16.0), QStringLiteral("icon-%1.png").arg(size), -1);
    }
    QFile svg(dir + "icon.svg");
    ok = svg.open(QIODevice::WriteOnly) && svg.write(IconSvg()) > 0 && ok;
    return ok ? 0 : 1;
}
