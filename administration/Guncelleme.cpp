/*
 * Lets the user pick a target company, see the script rows still due there and run them. Choosing
 * a name loads the target's record, opens DbWrite to its database and fills bekleyen from the open
 * company's script; the run then works on exactly those rows. DbWrite, hedef and both tables
 * belong together: hedefiBirak empties them all before another target is loaded and when the
 * screen closes. After a successful run the same target is loaded again, which shows what is still
 * due.
 */
#include "administration/Guncelleme.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

TFGuncelleme::TFGuncelleme(QWidget* parent)
    : TFBaseForm(parent), bekleyen(std::make_unique<MemTable>()), mt(std::make_unique<MemTable>()),
      DbWrite(std::make_unique<DbConnection>(QStringLiteral("GuncellemeHedef")))
{
    setObjectName(QStringLiteral("FGuncelleme"));
    setWindowTitle(QStringLiteral("Güncelleme"));
    // BtnGuncelleClick checks the user's right under this same number.
    Tag = 204300;
    resize(900, 560);
    GuncellemeService::bekleyenAlanlari(*bekleyen);
    GuncellemeService::updateAlanlari(*mt);

    auto* lay = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    auto* lbl = new QLabel(QStringLiteral("FİRMALAR"), cxGroupBox1);
    ust->addWidget(lbl);
    cbFirmalar = new QComboBox(cxGroupBox1);
    cbFirmalar->setObjectName(QStringLiteral("cbFirmalar"));
    cbFirmalar->setMinimumWidth(220);
    ust->addWidget(cbFirmalar);
    LblUpdTarih = new QLabel(cxGroupBox1);
    LblUpdTarih->setObjectName(QStringLiteral("LblUpdTarih"));
    setTag(LblUpdTarih, kTagNeverTranslate);
    ust->addWidget(LblUpdTarih, 1);
    BtnGuncelle = new QPushButton(QStringLiteral("GÜNCELLE"), cxGroupBox1);
    BtnGuncelle->setObjectName(QStringLiteral("BtnGuncelle"));
    BtnFirmaEkle = new QPushButton(QStringLiteral("FİRMA EKLE"), cxGroupBox1);
    BtnFirmaEkle->setObjectName(QStringLiteral("BtnFirmaEkle"));
    ust->addWidget(BtnGuncelle);
    ust->addWidget(BtnFirmaEkle);
    lay->addLayout(ust);

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 50);
    dbgTV->addColumn(QStringLiteral("dbgTVEylem"), QStringLiteral("Eylem"), QStringLiteral("Eylem"), 90);
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 140);
    dbgTV->addColumn(QStringLiteral("dbgTVText"), QStringLiteral("Text"), QStringLiteral("Text"), 520);
    dbgTV->setTable(bekleyen.get());
    lay->addWidget(dbgTV, 2);
    auto* updLbl = new QLabel(QStringLiteral("UPDATE"), cxGroupBox1);
    lay->addWidget(updLbl);
    dbgTvUpd = new GridView(cxGroupBox1, QStringLiteral("dbgTvUpd"));
    dbgTvUpd->addColumn(QStringLiteral("dbgTvUpdEylem"), QStringLiteral("Eylem"), QStringLiteral("Eylem"), 90);
    dbgTvUpd->addColumn(QStringLiteral("dbgTvUpdTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 140);
    dbgTvUpd->addColumn(QStringLiteral("dbgTvUpdText"), QStringLiteral("Text"), QStringLiteral("Text"), 570);
    dbgTvUpd->setTable(mt.get());
    lay->addWidget(dbgTvUpd, 1);

    // Called after each statement of a run, on the thread that also draws the screen. It finds the
    // dialog by name, so BtnGuncelleClick must give its dialog the same one; without a dialog the
    // run simply goes on.
    ilerleme = [this](int yapilan, int toplam) {
        auto* p = findChild<QProgressDialog*>(QStringLiteral("GuncellemeIlerleme"));
        if (!p)
            return true;
        p->setMaximum(toplam);
        p->setValue(yapilan);
        // Lets the click on the cancel button arrive while the run occupies the event loop.
        QCoreApplication::processEvents();
        return !p->wasCanceled();
    };

    // activated fires for a user's choice only, so CbFirmaGuncelle can refill the list and set its
    // index without opening a connection.
    connectGuarded(cbFirmalar, &QComboBox::activated, this, [this] { cbFirmalarPropertiesCloseUp(); });
    connectGuarded(BtnGuncelle, &QPushButton::clicked, this, [this] { BtnGuncelleClick(); });
    connectGuarded(BtnFirmaEkle, &QPushButton::clicked, this, [this] { BtnFirmaEkleClick(); });
    izgaraDuzeni(dbgTV, QStringLiteral("Guncelleme"));
    izgaraDuzeni(dbgTvUpd, QStringLiteral("GuncellemeUpd"));
}

TFGuncelleme::~TFGuncelleme() = default;

void TFGuncelleme::FormShow()
{
    TFBaseForm::FormShow();
    guarded([this] {
        izgaraDuzenleriniOku();
        CbFirmaGuncelle();
    });
}

void TFGuncelleme::FormClose()
{
    TFBaseForm::FormClose();
    hedefiBirak();
}

// Brings the screen back to no target. With the connection closed and hedef.isim empty, calistir
// refuses to run.
void TFGuncelleme::hedefiBirak()
{
    DbWrite->close();
    hedef = {};
    bekleyen->clear();
    mt->clear();
    LblUpdTarih->clear();
}

void TFGuncelleme::CbFirmaGuncelle()
{
    hedefiBirak();
    cbFirmalar->clear();
    cbFirmalar->addItem(QString());
    cbFirmalar->addItems(GuncellemeService(*Dm).firmalar());
    cbFirmalar->setCurrentIndex(0);
}

void TFGuncelleme::cbFirmalarPropertiesCloseUp()
{
    const QString isim = cbFirmalar->currentText();
    if (isim.isEmpty())
        return;
    GuncellemeService s(*Dm);
    hedefiBirak();
    const GuncellemeHedefi h = s.hedef(isim);
    LblUpdTarih->setText(fmt::dateToStr(h.tarih.date()));
    try {
        DbWrite->open(GuncellemeService::baglanti(h));
    } catch (const DbError&) {
        // hedef and bekleyen are still empty here, so a failed open leaves nothing that could be
        // run.
        DbWrite->close();
        Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
        return;
    }
    // Set only after the open succeeded, so hedef and DbWrite refer to the same target.
    hedef = h;
    s.bekleyenler(hedef, *bekleyen);
}

void TFGuncelleme::BtnGuncelleClick()
{
    // the one place that runs statements from data: only with the screen's right
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, 204300)) {
        Dialogs::showMessage(QStringLiteral("Yetkiniz Yoktur!"));
        return;
    }
    // Stays false after a cancel or an error, which skips the success message and the reload.
    bool tamam = false;
    {
        // The dialog lives in this inner block, so it is gone before the success message appears.
        QProgressDialog p(QStringLiteral("Güncelleniyor..."), QStringLiteral("İptal"), 0, bekleyen->rowCount(), this);
        p.setObjectName(QStringLiteral("GuncellemeIlerleme"));
        p.setWindowModality(Qt::WindowModal);
        p.setMinimumDuration(500);
        try {
            GuncellemeService(*Dm).calistir(*DbWrite, hedef.isim, *bekleyen, *mt, ilerleme);
            tamam = true;
        } catch (const Abort&) {
            p.close();
            Dialogs::showMessage(QStringLiteral("Güncelleme iptal edildi."));
        } catch (const Error& e) {
            p.close();
            Dialogs::showError(QStringLiteral("Güncelleme Tamamlanamadı!"), e);
        }
    }
    if (!tamam)
        return;
    Dialogs::showMessage(QStringLiteral("Güncelleme Başarılı!"));
    // Loads the target with its newly recorded point: if that is 10:00, only script rows later
    // than 10:00 come back.
    cbFirmalarPropertiesCloseUp();
}

void TFGuncelleme::BtnFirmaEkleClick()
{
    // every answer first; a cancelled prompt answers empty
    QStringList cevaplar;
    // The answers are used by position, in the order name, server, database path, text.
    for (const char* soru : {"İsim Giriniz : ", "İp Giriniz : ", "Vt Yol Giriniz : ", "Text Giriniz : "})
        cevaplar << Dialogs::inputQuery(QStringLiteral("Firma Ekleme"), QString::fromUtf8(soru)).value_or(QString());
    GuncellemeService(*Dm).firmaEkle(cevaplar[0], cevaplar[1], cevaplar[2], cevaplar[3]);
    // The refill selects the empty entry, so the new target must be chosen before it can be run.
    CbFirmaGuncelle();
}

} // namespace talvo
