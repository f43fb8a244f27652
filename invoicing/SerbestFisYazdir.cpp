/*
 * Prints a journal voucher through a preview window and opens its template for editing. Printing
 * picks the template, has SerbestFisService fill a table with the voucher's lines, binds it to the
 * report with the total in words, and hands the window to a replaceable viewer.
 */
#include "invoicing/SerbestFisYazdir.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/MemTable.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"

#include <QFile>
#include <memory>

namespace talvo {

// Returns a reference, so assigning to it replaces the viewer for later prints. A replacement must
// be done with the window when it returns, because mahsupYazdir then destroys it.
MahsupOnizleyici& mahsupOnizleyici()
{
    static MahsupOnizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

QString mahsupSablonu(TDm& dm, const MahsupTuru& tur)
{
    const QString kendi = tur.miktarli ? userPrefs().glbSerbestFisMiktarliYolu : userPrefs().glbSerbestFisYolu;
    // A path of blanks counts as unset. A set path is returned even when its file is missing;
    // mahsupYazdir then reports it without falling back.
    if (!kendi.trimmed().isEmpty())
        return kendi.trimmed();
    return report::templateFile(QString::fromLatin1(tur.sablon), dm.ExeYolu);
}

void mahsupYazdir(TDm& dm, const MahsupTuru& tur, qint64 hareketNo, const QString& paraBirimi, double borcToplami,
                  QWidget* parent)
{
    const QString dosya = mahsupSablonu(dm, tur);
    if (!QFile::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        return;
    }
    try {
        SerbestFisService servis(dm, tur);
        // Declared before the window, so the window and its report are destroyed before the data
        // they use.
        MemTable veri;
        servis.yazdirmaVerisi(hareketNo, veri);
        auto o = std::make_unique<TFOnizleme>(parent);
        o->Tip = QString::fromLatin1(tur.sablon);
        o->HareketNo = int(hareketNo);
        o->frxReport1.load(dosya);
        o->frxReport1.setDataset(QStringLiteral("Mahsup"), veri);
        o->frxReport1.setText(QStringLiteral("lb_yaziyla"), servis.yaziyla(paraBirimi, borcToplami));
        o->frxReport1.setVariable(QStringLiteral("FirmaUnvan"), dm.glbFirmaunvan);
        mahsupOnizleyici()(*o);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("%1 nolu fiş yazdırılamadı (%2).").arg(hareketNo).arg(dosya), e);
    }
}

void mahsupSablonDuzenle(TDm& dm, const MahsupTuru& tur, QWidget* parent)
{
    const QString dosya = report::templateFile(QString::fromLatin1(tur.sablon), dm.ExeYolu);
    if (!QFile::exists(dosya)) {
        Dialogs::showMessage(QStringLiteral("Rapor şablonu bulunamadı: %1").arg(dosya));
        return;
    }
    // The editor gets the template without voucher data; a load error here reaches the caller.
    report::Report r;
    r.load(dosya);
    TFOnizleme::duzenleyici()(r, parent);
}

} // namespace talvo
