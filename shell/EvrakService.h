#pragma once
// Attachments of a record: files copied into the document folder and registered in table
// EVRAK under the record's kind and key, numbered within the record.
#include "core/IleriBildirimler.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace talvo {

struct EvrakRow {
    int siraNo = 0;
    QString evrakAdi, dosyaAdi;
    double dosyaBoyutu = 0;   // kilobytes
    QDateTime tarih;
    QString aciklama;
};

class EvrakService {
public:
    // folder: the document folder (the user's glbEvrakYolu).
    EvrakService(TDm& dm, QString folder);

    QList<EvrakRow> list(const QString& tip, const QString& id);

    // Copies source into the folder and registers it in one write transaction: the number
    // is the record's highest + 1, drawn inside it (a concurrent add that takes it first
    // makes this one draw again); a name already taken gets a free variant. A copy that
    // fails registers nothing; a failed insert leaves no copy behind.
    EvrakRow add(const QString& tip, const QString& id, const QString& source, const QString& adi,
                 const QString& aciklama);
    // Removes the row, then (after the commit) its file.
    void remove(const QString& tip, const QString& id, const EvrakRow& row);

    // The stored file's full path, always inside the folder.
    QString pathOf(const QString& dosyaAdi) const;
    // Copies a stored file to target; false when target exists or the copy fails.
    bool copyOut(const QString& dosyaAdi, const QString& target) const;

    // The part of the file name after its last dot; "" when the name has none.
    static QString extensionOf(const QString& path);
    static QString storedName(const QString& tip, const QString& id, int siraNo, const QString& ext);
    // Shown in the preview: exactly these lower-case extensions.
    static bool isPicture(const QString& ext);
    // Stored files are opened only when they are pictures or documents.
    static bool mayOpen(const QString& dosyaAdi);
    // "1,50 KB"
    static QString sizeText(double kb);

    // Tests: runs after the number was drawn, before the file is copied.
    std::function<void(int siraNo)> afterNumberDrawn;

private:
    TDm& m_dm;
    QString m_folder;
};

} // namespace talvo
