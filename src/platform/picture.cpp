#include "picture.h"

#include "file_read.h"
#include "gui_app.h"
#include "lang.h"
#include "numfmt.h"
#include "pcx_picture.h"
#include "picture_check.h"
#include "picture_data.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <memory>

namespace {

// Qt's image readers refuse a picture whose pixels would take more than
// their allocation limit (128 MB by default, which stops a 600-dpi A4 scan
// at 32 bits a pixel). The program's own limit (picture_check.h) decides
// instead, so the readers may take what it allows at the widest pixels a
// reader gives: four channels of 16 bits, as a 16-bit PNG is read.
constexpr int reader_allocation_limit_mb = static_cast<int>(picture_max_pixels * 8 >> 20);

const Text5 no_room_for_pixels{
    "there is not enough memory to hold its %d x %d pixels", "недостаточно памяти для его %d x %d пикселей",
    "недостатньо пам'яті для його %d x %d пікселів", "es ist nicht genügend Speicher für seine %d x %d Pixel da",
    "la mémoire est insuffisante pour ses %d x %d pixels"};

// Whether an image of that size and format can be had at all: the reader
// says only that it failed, and a picture that fits the limits fails for
// want of memory where even its pixels cannot be given room.
bool room_for(QSize size, QImage::Format format)
{
    if (format == QImage::Format_Invalid) format = QImage::Format_ARGB32;
    return !QImage(size, format).isNull();
}

std::string no_room_text(const std::string& name, QSize size)
{
    return "File " + name + ": " + cformat(pick(no_room_for_pixels), size.width(), size.height());
}

// The decoded pixels become the image's own buffer, without a copy: they are
// already opaque 0xAARRGGBB words, which is the premultiplied format.
Picture picture_from_pcx(PcxImage&& pcx, std::string name)
{
    Picture pic;
    pic.name = std::move(name);
    auto* pixels = new std::vector<std::uint32_t>(std::move(pcx.pixels));
    const QImage image(
        reinterpret_cast<const uchar*>(pixels->data()), pcx.width, pcx.height, static_cast<qsizetype>(pcx.width) * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* info) { delete static_cast<std::vector<std::uint32_t>*>(info); },
        pixels);
    if (image.isNull()) return pic;
    auto data = std::make_shared<PictureData>();
    data->image = image;
    pic.width = pcx.width;
    pic.height = pcx.height;
    pic.data = std::move(data);
    return pic;
}

Picture pcx_picture(std::string_view bytes, const std::string& path, std::string& why)
{
    PcxImage pcx;
    const PcxReadResult r = read_pcx_bytes(bytes, path, pcx);
    if (!r.ok) {
        why = r.message;
        Picture none;
        none.name = path;
        return none;
    }
    return picture_from_pcx(std::move(pcx), path);
}

Picture picture_from_bytes_named(std::string_view raw, bool pcx_name, bool svg_name, std::string name, std::string& why)
{
    Picture pic;
    pic.name = std::move(name);
    // Read by our own bounded reader: Qt has no PCX format.
    if (pcx_name) return pcx_picture(raw, pic.name, why);
    const QByteArray bytes = QByteArray::fromRawData(raw.data(), static_cast<qsizetype>(raw.size()));
    auto data = std::make_shared<PictureData>();
    if (svg_name) {
        QSvgRenderer renderer(bytes);
        if (!renderer.isValid()) {
            why = "File " + pic.name + ": it is not a drawing that can be read";
            return pic;
        }
        const QSize size = renderer.defaultSize();
        // A drawing is rendered at its own size before a part of it is
        // drawn (picture_part), so the same limits hold for it.
        if (const std::string fault = picture_size_fault(size.width(), size.height()); !fault.empty()) {
            why = "File " + pic.name + ": " + fault;
            return pic;
        }
        data->svg = QByteArray(raw.data(), static_cast<qsizetype>(raw.size()));
        pic.width = size.width();
        pic.height = size.height();
        pic.data = std::move(data);
        return pic;
    }
    if (const std::string fault = picture_fault(raw); !fault.empty()) {
        why = "File " + pic.name + ": " + fault;
        return pic;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(reader_allocation_limit_mb);
    QImageReader reader(&buffer);
    // The size its header gives, where the format tells it before the
    // pixels: beyond the limits the picture is refused in the limits' words.
    const QSize size = reader.size();
    if (size.isValid()) {
        if (const std::string fault = picture_size_fault(size.width(), size.height()); !fault.empty()) {
            why = "File " + pic.name + ": " + fault;
            return pic;
        }
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        // A PCX picture under another name is still one.
        if (looks_like_pcx(raw)) return pcx_picture(raw, pic.name, why);
        why = size.isValid() && !room_for(size, reader.imageFormat())
            ? no_room_text(pic.name, size)
            : "File " + pic.name + ": it is not a picture in a format that can be read";
        return pic;
    }
    const QSize read_size = image.size();
    // Converted in its own pixels where the formats allow, so that a large
    // scan is not held twice.
    data->image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (data->image.isNull()) {
        why = no_room_text(pic.name, read_size);
        return pic;
    }
    pic.width = read_size.width();
    pic.height = read_size.height();
    pic.data = std::move(data);
    return pic;
}

Picture picture_from_path(const QString& path, std::string name, std::string& why)
{
    std::string bytes;
    // A picture of more pixels than the program takes is refused from its
    // header, before its pixels are read.
    std::string head_fault;
    const HeadCheck head{picture_head_bytes, [&head_fault](std::string_view first) {
                             head_fault = picture_head_fault(first);
                             return head_fault;
                         }};
    const ReadOutcome r = read_file_whole(path.toStdString(), picture_max_file_size, "a picture", bytes, head);
    if (!r.ok()) {
        if (r.status == ReadStatus::missing)
            why = "File " + name + ": no such picture file, or it cannot be opened";
        else
            why = r.status == ReadStatus::refused_by_head ? "File " + name + ": " + head_fault : r.message;
        Picture none;
        none.name = std::move(name);
        return none;
    }
    return picture_from_bytes_named(bytes, path.endsWith(QLatin1String(".pcx"), Qt::CaseInsensitive),
                                    path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive), std::move(name), why);
}

// A file in the folder whose base name matches without regard to case.
QString find_in_folder(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    if (!dir.exists()) return {};
    const QStringList entries = dir.entryList(QDir::Files);
    for (const char* ext : {".svg", ".png", ".bmp"}) {
        const QString wanted = name + QLatin1String(ext);
        for (const QString& entry : entries)
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    }
    return {};
}

}   // namespace

Picture load_picture_resource(std::string_view name)
{
    ensure_gui_app();
    const QString qname = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (qname.isEmpty() || qname.contains(QLatin1Char('/')) || qname.contains(QLatin1Char('\\'))) {
        Picture none;
        none.name = std::string(name);
        return none;
    }
    const QString folders[] = {
        QStringLiteral(":/velmarin/pictures"),
        QStringLiteral(VELMARIN_SOURCE_RESOURCE_DIR "/pictures"),
    };
    for (const QString& folder : folders) {
        const QString path = find_in_folder(folder, qname);
        if (path.isEmpty()) continue;
        std::string why;
        Picture pic = picture_from_path(path, std::string(name), why);
        if (pic.valid()) return pic;
    }
    Picture none;
    none.name = std::string(name);
    return none;
}

Picture load_picture_file(const std::string& path)
{
    std::string why;
    return load_picture_file(path, why);
}

Picture load_picture_file(const std::string& path, std::string& why)
{
    ensure_gui_app();
    why.clear();
    return picture_from_path(QString::fromStdString(path), path, why);
}

Picture picture_part(const Picture& picture, const Rect& source)
{
    std::string why;
    return picture_part(picture, source, why);
}

Picture picture_part(const Picture& picture, const Rect& source, std::string& why)
{
    why.clear();
    Picture part;
    part.name = picture.name;
    if (!picture.valid()) return part;
    const QRect wanted = QRect(source.left, source.top, source.width(), source.height())
                             .intersected(QRect(0, 0, picture.width, picture.height));
    if (wanted.isEmpty()) return part;
    QImage whole = picture.data->image;
    if (!picture.data->svg.isEmpty()) {
        ensure_gui_app();
        whole = QImage(picture.width, picture.height, QImage::Format_ARGB32_Premultiplied);
        if (whole.isNull()) {
            why = no_room_text(picture.name, QSize(picture.width, picture.height));
            return part;
        }
        whole.fill(Qt::transparent);
        QSvgRenderer renderer(picture.data->svg);
        QPainter painter(&whole);
        renderer.render(&painter, QRectF(0, 0, picture.width, picture.height));
    }
    auto data = std::make_shared<PictureData>();
    data->image = whole.copy(wanted);
    // Qt tells a failed allocation by a null image.
    if (data->image.isNull()) {
        why = no_room_text(picture.name, wanted.size());
        return part;
    }
    part.width = wanted.width();
    part.height = wanted.height();
    part.data = std::move(data);
    return part;
}
