/*
 * Converts a snapshot document to and from indented JSON and reads or writes it as a file. Every
 * byte string passes through Text and Bytes, which map each byte to the Latin-1 character of the
 * same code and back. Reading checks the program name, the pages array and the format number
 * before any page is taken. Input that is no snapshot raises OvException with OvSnapshotFileError,
 * and Load and Save put the file path in front of the message.
 */
#include "snapshotdocument.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ovexception.h"

namespace {

const char* const kProgram = "tq2400g-snapshot";
const char* const kEditorForm = "editor";
const char* const kTableForm = "table";

// Each byte becomes the character of the same code, and Bytes maps it back; a character above
// U+00FF, which only a JSON written elsewhere can hold, does not come back as it was.
QString Text(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A missing or non-string value reads as empty, which is how a page without "error" reads as one
// that was read.
std::string Bytes(const QJsonValue& value) { return value.toString().toLatin1().toStdString(); }

QJsonArray Texts(const std::vector<std::string>& texts) {
    QJsonArray array;
    for (const std::string& text : texts) array.append(Text(text));
    return array;
}

// A missing or non-array value gives an empty list.
std::vector<std::string> TextsOf(const QJsonValue& value) {
    std::vector<std::string> texts;
    for (const QJsonValue& text : value.toArray()) texts.push_back(Bytes(text));
    return texts;
}

[[noreturn]] void NoSnapshot(const std::string& why) {
    throw OvException("not a snapshot: " + why, OvSnapshotFileError);
}

// A failed page keeps only its path, form and error; otherwise a table page gets columns and rows
// and an editor page its scalars.
QJsonObject PageObject(const SnapshotPageValues& page) {
    QJsonObject object{{"menu", Texts(page.Path)},
                       {"form", QString::fromLatin1(page.Table ? kTableForm : kEditorForm)}};
    if (!page.Error.empty()) {
        object["error"] = Text(page.Error);
        return object;
    }
    if (page.Table) {
        object["columns"] = Texts(page.Columns);
        QJsonArray rows;
        for (const SnapshotRow& row : page.Rows)
            rows.append(QJsonObject{{"index", Text(row.Index)}, {"cells", Texts(row.Cells)}});
        object["rows"] = rows;
        return object;
    }
    QJsonArray scalars;
    for (const SnapshotScalar& scalar : page.Scalars)
        scalars.append(
            QJsonObject{{"caption", Text(scalar.Caption)}, {"oid", Text(scalar.Oid)}, {"value", Text(scalar.Value)}});
    object["scalars"] = scalars;
    return object;
}

// Only the page's shape and its menu array are checked; other fields default to empty, and any
// form other than exactly "table" reads as an editor page.
SnapshotPageValues PageFrom(const QJsonValue& value) {
    if (!value.isObject()) NoSnapshot("a page is not an object");
    const QJsonObject object = value.toObject();
    if (!object.value("menu").isArray()) NoSnapshot("a page has no menu path");
    SnapshotPageValues page;
    page.Path = TextsOf(object.value("menu"));
    page.Table = object.value("form").toString() == QLatin1String(kTableForm);
    page.Error = Bytes(object.value("error"));
    for (const QJsonValue& scalar : object.value("scalars").toArray()) {
        const QJsonObject s = scalar.toObject();
        page.Scalars.push_back({Bytes(s.value("caption")), Bytes(s.value("oid")), Bytes(s.value("value"))});
    }
    page.Columns = TextsOf(object.value("columns"));
    for (const QJsonValue& row : object.value("rows").toArray())
        page.Rows.push_back({Bytes(row.toObject().value("index")), TextsOf(row.toObject().value("cells"))});
    return page;
}

}  // namespace

QByteArray SnapshotDocument::ToJson() const {
    QJsonArray pages;
    for (const SnapshotPageValues& page : Pages) pages.append(PageObject(page));
    const QJsonObject root{{"program", QString::fromLatin1(kProgram)},
                           {"format", FormatVersion},
                           {"agent", Text(Agent)},
                           {"menu", Text(Menu)},
                           {"taken", Text(Taken)},
                           {"pages", pages}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SnapshotDocument SnapshotDocument::FromJson(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    if (parsed.isNull()) NoSnapshot(error.errorString().toStdString());
    // A top-level array gives an empty object here, which then fails the program check.
    const QJsonObject root = parsed.object();
    if (root.value("program").toString() != QLatin1String(kProgram) || !root.value("pages").isArray())
        NoSnapshot("no pages of " + std::string(kProgram));
    // A missing or non-numeric format reads as 0 and is rejected.
    if (root.value("format").toInt() != FormatVersion)
        NoSnapshot("format " + std::to_string(root.value("format").toInt()) + " is not format " +
                   std::to_string(FormatVersion));
    SnapshotDocument document;
    document.Agent = Bytes(root.value("agent"));
    document.Menu = Bytes(root.value("menu"));
    document.Taken = Bytes(root.value("taken"));
    for (const QJsonValue& page : root.value("pages").toArray()) document.Pages.push_back(PageFrom(page));
    return document;
}

SnapshotDocument SnapshotDocument::Load(const std::string& path) {
    QFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        throw OvException(path + ": " + file.errorString().toStdString(), OvSnapshotFileError);
    // Parse errors are rethrown with the path in front and their code kept.
    try {
        return FromJson(file.readAll());
    } catch (const OvException& e) {
        throw OvException(path + ": " + e.Text(), e.Code());
    }
}

void SnapshotDocument::Save(const std::string& path) const {
    QFile file(QString::fromLocal8Bit(path.c_str()));
    const QByteArray json = ToJson();
    // A short write or a failed flush counts as a failure, like a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json) != json.size() || !file.flush())
        throw OvException(path + ": " + file.errorString().toStdString(), OvSnapshotFileError);
}
