// What a stored production order prints and opens: the production information sheet (printed
// and mailed from the preview), the label wizard and serial barcodes of its model, the sheet's
// template in the designer and the guided video about production orders.
#include "production/UretimEmri.h"

#include "core/Dm.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/Settings.h"
#include "production/ModelResmi.h"
#include "production/UretimBilgiFormuService.h"
#include "shell/MenuService.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"

#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QToolButton>
#include <memory>

namespace talvo {

// The default runs the dialog modally, so it returns only once the dialog is closed. The callers
// below hold the dialog in a unique_ptr that ends with their function, so a replacement must be
// done with the pointer when it returns. The static is handed out by reference, so a function
// assigned to the result stays in force for later calls.
std::function<void(QDialog*)>& TFrmUretimEmri::ciktiGosterici()
{
    static std::function<void(QDialog*)> f = [](QDialog* d) { d->exec(); };
    return f;
}

// startDetached returns once the program is launched, so true means started, not that a video was
// played. The program gets no arguments; `klasor` is its working directory.
std::function<bool(const QString&, const QString&)>& TFrmUretimEmri::videoBaslatici()
{
    static std::function<bool(const QString&, const QString&)> f = [](const QString& program, const QString& klasor) {
        return QProcess::startDetached(program, {}, klasor);
    };
    return f;
}

// Call it once, after dbgTV and the buttons exist: it dereferences them, and a second run would
// connect every click twice.
void TFrmUretimEmri::ciktilariKur()
{
    pmBarkod = new QMenu(this);
    pmBarkod->setObjectName(QStringLiteral("pmBarkod"));
    const auto eylem = [this](QMenu* m, const char* ad, const QString& metin) {
        QAction* a = m->addAction(metin);
        a->setObjectName(QLatin1String(ad));
        return a;
    };
    StokBarkodYazdir1 = eylem(pmBarkod, "StokBarkodYazdir1", QStringLiteral("StokBarkodYazdır"));
    AsortiBarkodYazdir1 = eylem(pmBarkod, "AsortiBarkodYazdir1", QStringLiteral("AsortiBarkodYazdır"));
    SeriBarkodYazdir1 = eylem(pmBarkod, "SeriBarkodYazdir1", QStringLiteral("SeriBarkodYazdır"));
    // This menu is not popped up here. It owns the line actions, which the loop below also adds to
    // dbgTV.
    auto* satirMenusu = new QMenu(this);
    StokBarkodYazdir2 = eylem(satirMenusu, "StokBarkodYazdir2", QStringLiteral("Stok Barkod Yazdır"));
    AsortiBarkodYazdir2 = eylem(satirMenusu, "AsortiBarkodYazdir2", QStringLiteral("Asorti Barkod Yazdır"));
    SeriBarkodYazdir2 = eylem(satirMenusu, "SeriBarkodYazdir2", QStringLiteral("Seri Barkod Yazdır"));
    SeriBarkodOlustur1 = eylem(satirMenusu, "SeriBarkodOlustur1", QStringLiteral("Seri Barkod Oluştur"));
    for (QAction* a : satirMenusu->actions())
        dbgTV->addAction(a);
    BtnYardim->show();
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnMailGonder, &QToolButton::clicked, this, [this] { MailGonderClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(BtnYardim, &QToolButton::clicked, this, [this] { BtnYardimClick(); });
    connectGuarded(BtnBarkodYazdir, &QToolButton::clicked, this, [this] {
        if (glbDurum == Gozat)
            pmBarkod->popup(QCursor::pos());
    });
    // The bool tells whether the action works on the grid's current line or passes -1 for the
    // order's first line. The lambdas copy tip and satirdan because this list is gone by the time
    // an action is triggered.
    const QList<std::tuple<QAction*, QString, bool>> barkodlar{
        {StokBarkodYazdir1, QStringLiteral("Stok"), false},   {AsortiBarkodYazdir1, QStringLiteral("Asorti"), false},
        {SeriBarkodYazdir1, QStringLiteral("Seri"), false},   {StokBarkodYazdir2, QStringLiteral("Stok"), true},
        {AsortiBarkodYazdir2, QStringLiteral("Asorti"), true}, {SeriBarkodYazdir2, QStringLiteral("Seri"), true}};
    for (const auto& [a, tip, satirdan] : barkodlar)
        connectGuarded(a, &QAction::triggered, this, [this, tip, satirdan] {
            BarkodYazdir(tip, satirdan ? dbgTV->currentRow() : -1);
        });
    connectGuarded(SeriBarkodOlustur1, &QAction::triggered, this, [this] { SeriBarkodOlusturClick(); });
}

// True means the preview was handed to the shower. Any state but Gozat and a template that isn't
// found give false without a message here, while an Error gives false after its message.
bool TFrmUretimEmri::bilgiFormu(int bedenSayisi)
{
    if (glbDurum != Gozat)
        return false;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    try {
        // the rate question (when a rate is missing) comes before the sheet
        const UretimBilgiFormu f = UretimBilgiFormuService(*Dm).hazirla(no, bedenSayisi);
        const QString dosya = TFOnizleme::sablonDosyasi(QStringLiteral("UretimBilgiFormu"));
        if (dosya.isEmpty())
            return false;
        TFOnizleme onizleme(this);
        report::Report& r = onizleme.frxReport1;
        // The order matters: load brings in the objects that the texts and the picture are set on,
        // and prepare comes after them so that the pages carry the values. The hasObject test lets
        // a template leave out fields that the service still delivers.
        r.load(dosya);
        for (auto it = f.metinler.cbegin(); it != f.metinler.cend(); ++it)
            if (r.hasObject(it.key()))
                r.setText(it.key(), it.value());
        r.setPicture(QStringLiteral("EdtResim"), uretim::modelResmi(*Dm, f.modelKod, userPrefs().glbResimYolu));
        r.prepare();
        onizleme.Tip = QStringLiteral("UretimBilgiFormu");
        onizleme.CariUnvan = f.cariUnvan;
        TFOnizleme::gosterici()(onizleme);
        return true;
    } catch (const Abort&) {
        // Abort goes on to the caller without the failure message; the handler below is for real
        // errors.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Üretim Bilgi Formu Hazırlanamadı!"), e);
        return false;
    }
}

void TFrmUretimEmri::BtnYazdirClick()
{
    bilgiFormu(9);
}

void TFrmUretimEmri::MailGonderClick()
{
    bilgiFormu(8);
}

// Opens the same template that bilgiFormu loads, so what is changed there shows in the next sheet.
// It works in any state, since no order is read.
void TFrmUretimEmri::btn1Click()
{
    TFOnizleme::sablonuDuzenle(QStringLiteral("UretimBilgiFormu"), this);
}

// One wizard serves two starts. From the button it takes the first line's model with the header's
// kind; from a line it takes that line's model with the kind stored on the model card.
void TFrmUretimEmri::BarkodYazdir(const QString& tip, int satir)
{
    if (glbDurum != Gozat || mt->rowCount() == 0)
        return;
    const bool ilkSatir = satir < 0;
    const int row = ilkSatir ? 0 : satir;
    if (row >= mt->rowCount())
        return;
    const QString model = mt->value(row, QStringLiteral("ModelKod")).toString().trimmed();
    SqlQuery q = sorgula(
        Dm->DbBaglanti,
        QStringLiteral(
            "Select cinskod, asortikalipno, tema, sezon, kategori, ok1, ok2, ok3, ok4, ok5, numunekod From sss_kr_modelkart "
            "Where modelkod=:m"),
        {{QStringLiteral("m"), model}});
    const bool kart = q.next();
    // Without a model card a line start ends here, because its kind comes from the card. The
    // button start goes on with the header's kind and leaves the card's properties unset.
    if (!ilkSatir && !kart)
        return;
    // The form is the parent, yet the unique_ptr deletes the wizard when this call ends; a QObject
    // leaves its parent on deletion, so it isn't freed twice.
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFRBarkodYazdirFromModelKart"), this));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Barkod Yazdır")));
        return;
    }
    // The wizard is known here only as a QWidget, so its inputs go in by property name. Qt reports
    // no error for a misspelt name: it just creates a dynamic property that the wizard never
    // reads.
    w->setProperty("tip", tip);
    w->setProperty("modelkod", model);
    w->setProperty("cinskod", ilkSatir ? CbCins->currentText().trimmed() : q.value(0).toString().trimmed());
    if (kart) {
        // The indexes follow the column order of the Select. In the loop i = 1 reads column 5
        // (ok1) and i = 5 reads column 9 (ok5), which leaves 10 for numunekod; a column added in
        // between shifts them all.
        w->setProperty("asortikalip", q.value(1).toString());
        w->setProperty("Tema", q.value(2).toString());
        w->setProperty("Sezon", q.value(3).toString());
        w->setProperty("Kategori", q.value(4).toString());
        for (int i = 1; i <= 5; ++i)
            w->setProperty(QStringLiteral("ok%1").arg(i).toLatin1().constData(), q.value(4 + i).toString());
        if (!ilkSatir)
            w->setProperty("NumuneKod", q.value(10).toString());
    }
    if (ilkSatir && tip == QLatin1String("Stok"))
        w->setProperty("kokueno", Edthareketno->text().trimmed().toInt());
    if (auto* d = qobject_cast<QDialog*>(w.get()))
        ciktiGosterici()(d);
}

// Takes the kind from the header and the model from the current line, so it needs a selected line
// as well as the Gozat state.
void TFrmUretimEmri::SeriBarkodOlusturClick()
{
    const int row = dbgTV->currentRow();
    if (glbDurum != Gozat || row < 0)
        return;
    std::unique_ptr<QWidget> w(Screens::create(QStringLiteral("TFSeriBarkodOlustur"), this));
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Seri Barkod Oluştur")));
        return;
    }
    w->setProperty("CinsKod", CbCins->currentText().trimmed());
    w->setProperty("ModelKod", mt->value(row, QStringLiteral("ModelKod")).toString().trimmed());
    w->setWindowState(Qt::WindowMaximized);
    if (auto* d = qobject_cast<QDialog*>(w.get()))
        ciktiGosterici()(d);
}

void TFrmUretimEmri::BtnYardimClick()
{
    const QString oynatici = programCommand(QStringLiteral("tlvexp"), QString());
    // the server is an address, not a program path
    const QString sunucu =
        IniFile(InstallSettings::instance().fileName()).readString(QStringLiteral("Programlar"), QStringLiteral("VideoSunucu")).trimmed();
    if (oynatici.isEmpty() || sunucu.isEmpty() || !QFileInfo::exists(oynatici)) {
        Dialogs::showMessage(QStringLiteral("Eğitim Videosu Oynatıcısı Tanımlı Değil! Kurulum Ayarlarının [Programlar] "
                                            "Bölümüne tlvexp ve VideoSunucu Giriniz."));
        return;
    }
    const QString klasor = Paths::dataFolder();
    // The player is started without arguments, so the video's path reaches it through this file in
    // its working directory. It must be written before the start.
    IniFile(QDir(klasor).filePath(QStringLiteral("config.ini")))
        .writeString(QStringLiteral("Video"), QStringLiteral("Yol"),
                     sunucu + QStringLiteral("/videolar/uretim/uretimemri.wmv"));
    if (!videoBaslatici()(oynatici, klasor))
        Dialogs::showMessage(QStringLiteral("Eğitim Videosu Oynatıcısı Başlatılamadı: %1").arg(oynatici));
}

} // namespace talvo
