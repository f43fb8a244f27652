/*
 * Fills a label table, puts it into a report template and shows the result in the preview, and
 * also offers the templates of a folder for choosing and editing. yazdir drives the printing: it
 * resolves the template, lets the caller's doldur collect rows under a progress window and calls
 * onizle only if that was not cancelled. The washing-instruction variants supply the report and
 * table from a temporary TFRYikamaTalimati.
 */
#include "products/EtiketOnizleme.h"

#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/RYikamaTalimati.h"
#include "shell/Onizleme.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <memory>

namespace talvo::etiket {

// Minimum and maximum both 0 show a busy bar until the first report brings a real total.
IlerlemePenceresi::IlerlemePenceresi(QWidget* parent)
    : m_d(QStringLiteral("Etiketler hazırlanıyor..."), QStringLiteral("İptal"), 0, 0, parent)
{
    m_d.setObjectName(QStringLiteral("pgEtiket"));
    m_d.setWindowModality(Qt::WindowModal);
    m_d.setMinimumDuration(500);
}

// The returned function refers to this window and must not outlive it. It returns false once the
// user has cancelled, which is the filler's sign to stop.
Ilerleme IlerlemePenceresi::fn()
{
    return [this](int yapilan, int toplam) {
        m_d.setMaximum(toplam);
        m_d.setValue(yapilan);
        return !m_d.wasCanceled();
    };
}

Onizleyici& onizleyici()
{
    // One replaceable function for the whole program: assigning to the returned reference changes
    // how every later preview is shown, for instance without opening a window.
    static Onizleyici f = [](TFOnizleme& o) { o.exec(); };
    return f;
}

void onizle(QWidget* parent, const QString& dosya, const MemTable& veri,
            const QList<std::pair<QString, QString>>& metinler, const QString& modelKod)
{
    auto o = std::make_unique<TFOnizleme>(parent);
    o->Tip = QStringLiteral("Etiket");
    o->ModelKod = modelKod;
    o->frxReport1.load(dosya);
    o->frxReport1.setDataset(QStringLiteral("frxDBDataset1"), veri);
    for (const auto& [ad, metin] : metinler)
        o->frxReport1.setText(ad, metin);
    // Prepared last, after the data and texts are set, since preparing builds the pages from them.
    o->frxReport1.prepare();
    onizleyici()(*o);
}

void yazdir(QWidget* parent, report::Report& r, MemTable& mt, const QString& klasor, const QString& dosya,
            const Doldur& doldur, const std::function<Metinler()>& metinler, const QString& modelKod)
{
    guarded(
        [&] {
            const QString yol = sablonYolu(klasor, dosya);
            // onizle loads the template again into the preview's own report. Loading it here first
            // lets a load that throws end the run before any rows are collected.
            r.load(yol);
            bool tamam = false;
            {
                // The inner block destroys the progress window before the preview opens.
                IlerlemePenceresi ilerleme(parent);
                tamam = doldur(mt, ilerleme.fn());
            }
            if (tamam)
                onizle(parent, yol, mt, metinler ? metinler() : Metinler{}, modelKod);
        },
        QStringLiteral("Etiket yazdırılamadı: %1").arg(dosya));
}

void yikamaYazdir(QWidget* parent, const QString& klasor, const QString& dosya, const Doldur& doldur,
                  const QString& ekKarakter, const QString& modelKod)
{
    // Owns both the report and the table, so it has to live until yazdir returns.
    TFRYikamaTalimati holder(parent);
    yazdir(parent, holder.frxReport1, holder.mt_AnaSorgu, klasor, dosya, doldur,
           [&] { return Metinler{{QStringLiteral("MemEkKarakter"), ekKarakter}}; }, modelKod);
}

void menuDoldur(QMenu* menu, const QString& klasor, const QObject* ctx, const std::function<void(const QString&)>& sec)
{
    menu->clear();
    for (const QString& dosya : ListFileDir(klasor)) {
        QAction* a = menu->addAction(dosya);
        a->setToolTip(dosya);
        a->setStatusTip(dosya);
        // The handler runs after this function has returned, so it keeps its own copies of sec and
        // dosya.
        connectGuarded(a, &QAction::triggered, ctx, [sec, dosya] { sec(dosya); });
    }
    menu->popup(QCursor::pos());
}

void sablonDuzenle(QWidget* parent, report::Report& r, const QString& klasor, const QString& dosya)
{
    guarded(
        [&] {
            r.load(sablonYolu(klasor, dosya));
            TFOnizleme::duzenleyici()(r, parent);
        },
        QStringLiteral("Şablon açılamadı: %1").arg(dosya));
}

void yikamaSablonDuzenle(QWidget* parent, const QString& klasor, const QString& dosya)
{
    // The report ends with this call, so the editor must be finished with it when sablonDuzenle
    // returns.
    TFRYikamaTalimati holder(parent);
    sablonDuzenle(parent, holder.frxReport1, klasor, dosya);
}

} // namespace talvo::etiket
