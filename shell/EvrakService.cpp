/*
 * Keeps attachments in two places that have to agree: a row in the evrak table and a copy of the
 * file in the configured folder. Rows are numbered per tip and id, and the number is also part of
 * the stored file name. Adding copies the file inside the write transaction and removes the copy
 * again if the attempt fails; removing deletes the row first and the file afterwards. Stored names
 * are turned into paths through pathOf, which keeps them inside the folder.
 */
#include "shell/EvrakService.h"

#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

namespace talvo {

namespace {

constexpr int kAttempts = 8;

const QStringList& openable()
{
    static const QStringList ext = {
        QStringLiteral("jpeg"), QStringLiteral("jpg"),  QStringLiteral("gif"),  QStringLiteral("bmp"),
        QStringLiteral("ico"),  QStringLiteral("png"),  QStringLiteral("tif"),  QStringLiteral("tiff"),
        QStringLiteral("emf"),  QStringLiteral("wmf"),  QStringLiteral("pdf"),  QStringLiteral("txt"),
        QStringLiteral("rtf"),  QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("xls"),
        QStringLiteral("xlsx"), QStringLiteral("odt"),  QStringLiteral("ods"),  QStringLiteral("csv")};
    return ext;
}

} // namespace

EvrakService::EvrakService(TDm& dm, QString folder) : m_dm(dm), m_folder(std::move(folder)) {}

QList<EvrakRow> EvrakService::list(const QString& tip, const QString& id)
{
    QList<EvrakRow> out;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select sirano, adi, dosyaadi, dosyaboyutu, tarih, aciklama from evrak where formadi=:formadi and "
        "formid=:formid order by sirano"));
    q.bind(QStringLiteral("formadi"), tip).bind(QStringLiteral("formid"), id).exec();
    while (q.next())
        out.append({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
                    q.value(4).toDateTime(), q.value(5).toString()});
    return out;
}

// Takes what follows the last dot of the file name, without the dot and with its case unchanged:
// "rapor.v2.PDF" gives "PDF". Dots in folder names do not count, and a name without a dot gives an
// empty string.
QString EvrakService::extensionOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// Joins kind, key and number, so "CARI", "120", 3 and "pdf" give "CARI_120_3.pdf". An extension
// that safeFileName reduces to "_" is dropped.
QString EvrakService::storedName(const QString& tip, const QString& id, int siraNo, const QString& ext)
{
    QString name = Paths::safeFileName(tip + QLatin1Char('_') + id + QLatin1Char('_') + QString::number(siraNo));
    const QString safeExt = ext.isEmpty() ? QString() : Paths::safeFileName(ext);
    if (!safeExt.isEmpty() && safeExt != QLatin1String("_"))
        name += QLatin1Char('.') + safeExt;
    return name;
}

bool EvrakService::isPicture(const QString& ext)
{
    static const QStringList pictures = {QStringLiteral("jpeg"), QStringLiteral("jpg"), QStringLiteral("gif"),
                                         QStringLiteral("bmp"),  QStringLiteral("ico"), QStringLiteral("png")};
    return pictures.contains(ext);
}

bool EvrakService::mayOpen(const QString& dosyaAdi)
{
    // The list is in lower case, hence toLower; "PDF" and "pdf" are treated alike. A name without
    // an extension is refused, since the empty string is not listed.
    return openable().contains(extensionOf(dosyaAdi).toLower());
}

QString EvrakService::sizeText(double kb)
{
    return fmt::formatFloat(QStringLiteral("###,##0.00"), kb) + QStringLiteral(" KB");
}

QString EvrakService::pathOf(const QString& dosyaAdi) const
{
    // a stored name never leaves the folder, whatever the row says
    return QDir(m_folder).filePath(Paths::safeFileName(QFileInfo(dosyaAdi).fileName()));
}

bool EvrakService::copyOut(const QString& dosyaAdi, const QString& target) const
{
    // An existing target is left as it is and the method returns false, the same result as a
    // failed copy.
    if (QFileInfo::exists(target))
        return false;
    return QFile::copy(pathOf(dosyaAdi), target);
}

// Checks the folder and the source first, then copies the file and inserts its row in one
// transaction. A duplicate key starts another attempt with a new number, up to kAttempts in total;
// other errors are rethrown after the copy has been removed.
EvrakRow EvrakService::add(const QString& tip, const QString& id, const QString& source, const QString& adi,
                           const QString& aciklama)
{
    if (m_folder.trimmed().isEmpty())
        throw Error(QStringLiteral("Evrak klasörü tanımlı değil (Kullanıcı Tercihleri › Evrak)."));
    if (!QFileInfo(m_folder).isDir())
        throw Error(QStringLiteral("Evrak klasörü bulunamadı: ") + QDir::toNativeSeparators(m_folder));
    if (!QFileInfo(source).isFile())
        throw Error(QStringLiteral("Dosya bulunamadı: ") + QDir::toNativeSeparators(source));
    const QString ext = extensionOf(source);

    EvrakRow row;
    QString copied;   // the copy of the current attempt, removed when the attempt fails
    const auto dropCopy = [&] {
        if (!copied.isEmpty())
            QFile::remove(copied);
        copied.clear();
    };
    for (int attempt = 1;; ++attempt) {
        try {
            m_dm.writeTransaction([&] {
                // Should the transaction run this body again, the copy from the previous run is
                // removed before a new one is made.
                dropCopy();
                // The first attachment of a record gets 1, since coalesce turns the missing
                // maximum into 0; after a highest number of 4 the next is 5.
                const int n = m_dm.DbWrite
                                  .scalar(QStringLiteral("select coalesce(max(sirano), 0) + 1 from evrak where "
                                                         "formadi=:formadi and formid=:formid"),
                                          {{QStringLiteral("formadi"), tip}, {QStringLiteral("formid"), id}})
                                  .toInt();
                if (afterNumberDrawn)
                    afterNumberDrawn(n);
                // a file of the name already there is never overwritten: a free variant
                const QString base = storedName(tip, id, n, QString());
                // Cutting the base off the full name leaves ".pdf", or nothing without an
                // extension, so that a suffix can go in between: if "CARI_120_3.pdf" exists,
                // "CARI_120_3-2.pdf" is tried next, then "-3".
                const QString dotExt = storedName(tip, id, n, ext).mid(base.size());
                QString name = base + dotExt;
                for (int k = 2; QFileInfo::exists(pathOf(name)); ++k)
                    name = base + QLatin1Char('-') + QString::number(k) + dotExt;
                if (!QFile::copy(source, pathOf(name)))
                    throw Error(QStringLiteral("Dosya evrak klasörüne kopyalanamadı: ") +
                                QDir::toNativeSeparators(pathOf(name)));
                // Set only once the copy has succeeded, so dropCopy cannot delete a file that this
                // call did not create.
                copied = pathOf(name);
                // The size is kept in KB with its fraction: 1536 bytes become 1.5.
                row = {n, adi, name, QFileInfo(copied).size() / 1024.0, QDateTime::currentDateTime(), aciklama};
                m_dm.DbWrite.exec(QStringLiteral(
                                      "insert into evrak (formadi, formid, adi, tarih, sirano, dosyaadi, dosyaboyutu, "
                                      "aciklama) values (:formadi, :formid, :adi, :tarih, :sirano, :dosyaadi, "
                                      ":dosyaboyutu, :aciklama)"),
                                  {{QStringLiteral("formadi"), tip},
                                   {QStringLiteral("formid"), id},
                                   {QStringLiteral("adi"), adi},
                                   {QStringLiteral("tarih"), row.tarih},
                                   {QStringLiteral("sirano"), n},
                                   {QStringLiteral("dosyaadi"), name},
                                   {QStringLiteral("dosyaboyutu"), row.dosyaBoyutu},
                                   {QStringLiteral("aciklama"), aciklama}});
            });
            return row;
        } catch (const DbError& e) {
            dropCopy();
            // another workstation took the number meanwhile: draw again
            if (e.kind() == DbErrorKind::DuplicateKey && attempt < kAttempts) {
                // A random pause keeps two workstations from colliding in step. The upper bound is
                // exclusive and grows: 1 to 9 ms after the first attempt, 1 to 69 ms after the
                // seventh.
                QThread::msleep(QRandomGenerator::global()->bounded(1, 10 * attempt));
                continue;
            }
            throw;
        } catch (...) {
            dropCopy();
            throw;
        }
    }
}

// The file goes only after the transaction has returned. If the delete throws, the file is still
// there for the row that remains.
void EvrakService::remove(const QString& tip, const QString& id, const EvrakRow& row)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(
            QStringLiteral("delete from evrak where formid=:formid and formadi=:formadi and sirano=:sirano"),
            {{QStringLiteral("formid"), id}, {QStringLiteral("formadi"), tip}, {QStringLiteral("sirano"), row.siraNo}});
    });
    QFile::remove(pathOf(row.dosyaAdi));
}

} // namespace talvo
