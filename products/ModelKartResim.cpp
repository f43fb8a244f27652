/*
 * Lays four picture labels out as a two-by-two grid beside the card's picture field and keeps each
 * label in step with the file name the card holds for it. Mouse events on the labels arrive
 * through the event filter, which turns them into a slot number and passes them to the click
 * handlers. The card's state decides what may happen: changes need the adding or editing state,
 * opening a file needs browsing. What is shown depends on whether the picture folder is blank, a
 * web address or a local path. After a save, a worker thread sends the main picture and reports
 * back through a signal.
 */
#include "products/ModelKartResim.h"

#include "core/Dm.h"
#include "core/FtpHedef.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Guard.h"
#include "platform/Settings.h"
#include "products/ModelKart.h"
#include "products/ModelKioksService.h"
#include "shell/DmEylemleri.h"
#include "shell/LoginService.h"
#include "shell/MenuServicePrefs.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPixmap>

#include <memory>

namespace talvo {

namespace {

QString klasor()
{
    return userPrefs().glbResimYolu;
}

QString bosResim()
{
    return ResimServisi::bosResim(Dm->ExeYolu);
}

} // namespace

ModelKartResim::ModelKartResim(TFModelKart* kart) : QObject(kart), m_kart(kart)
{
    setObjectName(QStringLiteral("ModelKartResim"));
    kart->resimler = this;
    QWidget* sayfa = kart->EdtResim->parentWidget();
    auto* panel = new QWidget(sayfa);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    const char* adlar[4] = {"Resim", "resim2", "resim3", "resim4"};
    for (int i = 0; i < 4; ++i) {
        slotlar[i] = new QLabel(panel);
        slotlar[i]->setObjectName(QString::fromLatin1(adlar[i]));
        slotlar[i]->setFixedSize(150, 180);
        slotlar[i]->setAlignment(Qt::AlignCenter);
        slotlar[i]->setFrameShape(QFrame::Box);
        // QLabel has no click signal of its own, so its mouse events are picked up by the filter.
        slotlar[i]->installEventFilter(this);
        g->addWidget(slotlar[i], i / 2, i % 2);
    }
    // This hidden label takes no grid cell; the event filter treats events on it as events on slot
    // 3.
    resimbos = new QLabel(panel);
    resimbos->setObjectName(QStringLiteral("resimbos"));
    resimbos->hide();
    resimbos->installEventFilter(this);
    if (auto* l = qobject_cast<QGridLayout*>(sayfa->layout()))
        l->addWidget(panel, 0, 2, 2, 1);

    // Row i names the two actions of slot i, so the order here has to stay that of slotlar and
    // menuler.
    struct Oge {
        const char* yukle;
        const char* sil;
    } const ogeler[4] = {{"MenuItem3", "MenuItem4"}, {"ResimYkle1", "ResimSil1"}, {"MenuItem1", "ResimSil2"},
                         {"MenuItem2", "ResimSil3"}};
    for (int i = 0; i < 4; ++i) {
        menuler[i] = new QMenu(kart);
        menuler[i]->setObjectName(QStringLiteral("pmResim%1").arg(i + 1));
        QAction* y = menuler[i]->addAction(QStringLiteral("Resim Yükle"));
        y->setObjectName(QString::fromLatin1(ogeler[i].yukle));
        // The index is captured by value; a reference to the loop variable would dangle by the
        // time the action is triggered.
        connectGuarded(y, &QAction::triggered, this, [this, i] { ResimYukle(i); });
        QAction* s = menuler[i]->addAction(QStringLiteral("Resim Sil"));
        s->setObjectName(QString::fromLatin1(ogeler[i].sil));
        connectGuarded(s, &QAction::triggered, this, [this, i] { ResimSil(i); });
    }
    // Only slot 0 offers the download, because nternettenYkle1Click stores its result in EdtResim,
    // the name of that slot.
    QAction* web = menuler[0]->addAction(QStringLiteral("İnternetten Yükle"));
    web->setObjectName(QStringLiteral("nternettenYkle1"));
    connectGuarded(web, &QAction::triggered, this, [this] { nternettenYkle1Click(); });
}

ModelKartResim::~ModelKartResim()
{
    // The pointer turns null once the finished thread has been deleted, hence the test.
    if (m_is)
        m_is->wait();   // the upload reads only its own copies; let it end before the form goes
}

// Qt sends a plain press before the double-click event, so both handlers run on a double click.
// They ask for different card states, so only one of them acts.
bool ModelKartResim::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(o, e);
    int slot = o == resimbos ? 3 : -1;
    for (int i = 0; i < 4; ++i)
        if (o == slotlar[i])
            slot = i;
    if (slot < 0)
        return QObject::eventFilter(o, e);
    if (e->type() == QEvent::MouseButtonPress)
        guarded([&] { ResimClick(slot); });
    else
        guarded([&] { ResimDblClick(slot); });
    return true;
}

QString ModelKartResim::ad(int slot) const
{
    switch (slot) {
    case 0:
        return m_kart->EdtResim->text();
    case 1:
        return m_kart->eresim2;
    case 2:
        return m_kart->eresim3;
    default:
        return m_kart->eresim4;
    }
}

void ModelKartResim::adVer(int slot, const QString& ad)
{
    switch (slot) {
    case 0:
        m_kart->EdtResim->setText(ad);
        break;
    case 1:
        m_kart->eresim2 = ad;
        break;
    case 2:
        m_kart->eresim3 = ad;
        break;
    default:
        m_kart->eresim4 = ad;
    }
}

// A placeholder that cannot be read leaves the label blank instead of passing the error on to the
// caller.
void ModelKartResim::bosGoster(int slot)
{
    const QString bos = bosResim();
    try {
        ResimServisi::strechImage(QFileInfo(bos).path(), bos, {}, slotlar[slot]);
    } catch (const Error&) {
        slotlar[slot]->clear();
    }
}

void ModelKartResim::ResimClick(int slot)
{
    if (m_kart->glbDurum == TFBaseHareket::Ekle || m_kart->glbDurum == TFBaseHareket::Degistir)
        menuler[slot]->popup(QCursor::pos());
}

void ModelKartResim::ResimDblClick(int slot)
{
    if (m_kart->glbDurum != TFBaseHareket::Gozat)
        return;
    const QString yol = ResimServisi::yol(klasor(), ad(slot));
    // only pictures and documents are handed to the desktop
    if (!yol.isEmpty() && !ResimServisi::webAdresiMi(klasor()) && ResimServisi::acilabilirMi(yol))
        dmDosyaAcici()(yol);
}

void ModelKartResim::ResimYukle(int slot)
{
    if (m_kart->glbDurum != TFBaseHareket::Ekle && m_kart->glbDurum != TFBaseHareket::Degistir)
        return;
    const QString secilen = resimSec ? resimSec(slot)
                                     : QFileDialog::getOpenFileName(m_kart, QStringLiteral("Resim Yükle"), m_sonKlasor[slot],
                                                                    QStringLiteral("Resimler (*.jpg *.jpeg *.bmp)"));
    if (secilen.isEmpty())
        return;
    // Each slot remembers its own folder, and the next dialog for that slot starts there.
    m_sonKlasor[slot] = QFileInfo(secilen).path();
    const QString k = klasor();
    // With a local folder the file is copied there, and the name kopyala returns is stored, which
    // may differ from the chosen one. With a blank folder or a web address nothing is copied: the
    // card gets just the cleaned name and the preview is read from the chosen file.
    const bool yerel = !k.trimmed().isEmpty() && !ResimServisi::webAdresiMi(k);
    // a different file of that name already in the folder keeps its name; ours takes a new one
    const QString yeni = yerel ? ResimServisi::kopyala(secilen, k, ResimServisi::Cakisma::YeniAd)
                               : Paths::safeFileName(ResimServisi::dosyaAdi(secilen));
    resimadi = yeni;
    adVer(slot, yeni);
    try {
        ResimServisi::strechImage(QString(), yerel ? ResimServisi::yol(k, yeni) : secilen, {}, slotlar[slot]);
    } catch (const Error&) {
        bosGoster(slot);
    }
}

// Clears the name on the card and shows the placeholder; the picture file itself stays in the
// folder.
void ModelKartResim::ResimSil(int slot)
{
    if (m_kart->glbDurum != TFBaseHareket::Ekle && m_kart->glbDurum != TFBaseHareket::Degistir)
        return;
    if (ad(slot).isEmpty())
        return;
    adVer(slot, QString());
    slotlar[slot]->clear();
    bosGoster(slot);
}

void ModelKartResim::nternettenYkle1Click()
{
    if (m_kart->glbDurum != TFBaseHareket::Ekle && m_kart->glbDurum != TFBaseHareket::Degistir)
        return;
    const QString model = m_kart->edtModelKod->text().trimmed();
    const QString k = klasor();
    // The download is named after the model code and written into the folder, so it needs both a
    // code and a local path. Model T100 is fetched and stored as T100.JPG.
    if (model.isEmpty() || k.trimmed().isEmpty() || ResimServisi::webAdresiMi(k)) {
        Dialogs::messageDlg(QStringLiteral("Dosya indirilemedi!"), DlgType::Error, {DlgButton::Ok});
        return;
    }
    const QString ad = Paths::safeFileName(model + QStringLiteral(".JPG"));
    const QString kaynak = ResimServisi::webAdresi(userPrefs().glbWebResimYolu, ad);
    if (!ResimServisi::DownLoadInternetFile(kaynak, ResimServisi::yol(k, ad))) {
        Dialogs::messageDlg(QStringLiteral("Dosya indirilemedi!"), DlgType::Error, {DlgButton::Ok});
        return;
    }
    m_kart->EdtResim->setText(ad);
}

void ModelKartResim::kartYuklendi()
{
    const QString k = klasor();
    for (QLabel* l : slotlar)
        l->clear();
    if (k.trimmed().isEmpty()) {
        for (int i = 0; i < 4; ++i)
            bosGoster(i);
        return;
    }
    if (ResimServisi::webAdresiMi(k)) {
        // With a web folder the names come from the kiosk records of the model code; the four
        // names on the card are not used.
        const QStringList adlar = ModelKioksService(*Dm).resimAdlari(m_kart->edtModelKod->text().trimmed());
        if (adlar.isEmpty()) {
            for (int i = 0; i < 4; ++i)
                bosGoster(i);
            return;
        }
        // a picture that is not a JPEG or cannot be fetched leaves its slot empty
        for (int i = 0; i < 4 && i < adlar.size(); ++i) {
            // The try sits inside the loop so that one failing picture does not stop the ones
            // after it.
            try {
                const QImage img = ResimServisi::webdenOku(k, adlar[i], slotlar[i]->size());
                if (!img.isNull())
                    slotlar[i]->setPixmap(QPixmap::fromImage(img));
            } catch (const Error&) {
            }
        }
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const QString yol = ResimServisi::yol(k, ad(i));
        try {
            if (!yol.isEmpty() && QFileInfo(yol).isFile()) {
                ResimServisi::strechImage(QString(), yol, {}, slotlar[i]);
                // A picture can also fail without an exception, so the label is checked; the
                // continue skips the placeholder only when something was really drawn.
                if (!slotlar[i]->pixmap().isNull())
                    continue;
            }
        } catch (const Error&) {
        }
        bosGoster(i);
    }
}

void ModelKartResim::kaydedildi()
{
    const OturumAyarlari& o = glbOturum;
    if (o.glbWebHost.trimmed().isEmpty())
        return;   // no web host: nothing to upload
    FtpHedef h = FtpHedef::adresten(o.glbWebHost);
    h.kullanici = o.glbWebUsername;
    h.parola = o.glbWebPassword;
    const QString ana = m_kart->EdtResim->text().trimmed();
    QString dosya = ResimServisi::yol(klasor(), ana), uzak = ResimServisi::dosyaAdi(ana);
    if (ana.isEmpty() || dosya.isEmpty() || ResimServisi::webAdresiMi(klasor())) {
        dosya = bosResim();
        uzak = QStringLiteral("bos.jpg");
    }
    // Uploads run one at a time: a second save blocks here until the previous upload has ended.
    if (m_is)
        m_is->wait();
    // The worker writes the result and the finished handler reads it. Both hold a share of the
    // string, and finished comes after the write, so no lock is needed.
    auto sonuc = std::make_shared<QString>();
    QThread* is = QThread::create([h, dosya, uzak, sonuc] { *sonuc = ResimServisi::webeGonder(h, dosya, uzak); });
    m_is = is;
    // The handler captures its own thread pointer because m_is may already point at a newer upload
    // when it runs.
    connect(is, &QThread::finished, this, [this, is, sonuc] {
        is->deleteLater();
        if (!sonuc->isEmpty())
            Dialogs::showMessage(QStringLiteral("Model resmi web sunucusuna yüklenemedi!\n") + *sonuc);
        emit yuklemeBitti(*sonuc);
    });
    is->start();
}

} // namespace talvo
