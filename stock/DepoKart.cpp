/*
 * Builds the warehouse card and carries records between its widgets and DepoKartService. KayitOku
 * fills the fields and the movement figures from a stored card and enters browse mode;
 * BtnKaydetClick collects the fields into a DepoKaydi, saves it and reads it back. The mode in
 * glbDurum decides what works: account lookup and picture change in add and change mode, the two
 * user lists in browse mode. ResimYolu and the rows of mt belong to the record shown and have to
 * be replaced or emptied along with the fields.
 */
#include "stock/DepoKart.h"

#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/MenuServicePrefs.h"
#include "stock/CinsSecimi.h"
#include "stock/DepoKartService.h"
#include "stock/DepoKritikKullanicilari.h"
#include "stock/StokOrtak.h"

#include <QCursor>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace talvo {

namespace {

// A mouse press on the picture, seen without taking over the card's own event filter.
class BasmaFiltresi : public QObject {
public:
    BasmaFiltresi(QObject* parent, std::function<bool()> fn) : QObject(parent), m_fn(std::move(fn)) {}
    // The result tells Qt whether the press is used up. Other events never reach m_fn, and when it
    // returns false the label handles the press as usual.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonPress && m_fn(); }

private:
    std::function<bool()> m_fn;
};

} // namespace

TFrmDepoKart::TFrmDepoKart(QWidget* parent)
    : TFDamgaliKart(parent, QStringLiteral("FrmDepoKart"), QStringLiteral("DEPOKART"), 151200)
{
    btn1->hide();
    Btn2->hide();
    ayar = TanimKartAyar::kodKarti(QStringLiteral("DepoKod"), QStringLiteral("100,150"));

    auto* ana = new QHBoxLayout(cxGroupBox2);
    auto* form = new QFormLayout;
    ana->addLayout(form, 3);
    EdtDepoNo = adli(new QLineEdit(cxGroupBox2), "EdtDepoNo");
    form->addRow(etiket("lblDepoNo", QStringLiteral("DepoKod")), anahtarKur(EdtDepoNo));
    // Creates EdtUnvan among others, so it has to run before the loop below sets that field's
    // length.
    damgaSatirlari(form, QStringLiteral("Tarih"));
    EdtCalisan = adli(new QLineEdit(cxGroupBox2), "EdtCalisan");
    form->addRow(etiket("lblCalisan", QStringLiteral("Çalışan Sayısı")), EdtCalisan);
    EdtSemtiL = adli(new QLineEdit(cxGroupBox2), "EdtSemtiL");
    form->addRow(etiket("lblSemtiL", QStringLiteral("Semt / İl")), EdtSemtiL);
    EdtCariNo = adli(new QLineEdit(cxGroupBox2), "EdtCariNo");
    EdtCariUnvan = adli(new QLineEdit(cxGroupBox2), "EdtCariUnvan");
    // Tag 1 keeps the mode switch away from this field; its text is derived from the account
    // number, and gecisSonrasi holds it read-only.
    setTag(EdtCariUnvan, 1);
    EdtCariNoButton = adli(new QToolButton(cxGroupBox2), "EdtCariNoButton");
    EdtCariNoButton->setText(QStringLiteral("..."));
    setTag(EdtCariNoButton, 1);   // the lookup decides by mode itself
    auto* cariSatiri = new QHBoxLayout;
    cariSatiri->addWidget(EdtCariNo, 1);
    cariSatiri->addWidget(EdtCariNoButton);
    cariSatiri->addWidget(EdtCariUnvan, 2);
    // the columns' lengths: a longer text is refused as typed, not at the save
    for (auto [e, n] : {std::pair{EdtDepoNo, 50}, {EdtUnvan, 200}, {EdtCalisan, 50}, {EdtSemtiL, 100}, {EdtCariNo, 50}})
        e->setMaxLength(n);
    form->addRow(etiket("lblCariNo", QStringLiteral("İlgili Cari No")), cariSatiri);

    // The order of the fields counts: ozellikleriOku and ozellikler address Veri as column 0 and
    // Unvan as column 1.
    mt.addField(QStringLiteral("Veri"));
    mt.addField(QStringLiteral("Unvan"));
    dbgOzellik = new GridView(cxGroupBox2, QStringLiteral("dbgOzellik"));
    dbgOzellik->addColumn(QStringLiteral("dbgOzellikVeri"), QStringLiteral("Veri"), QStringLiteral("Veri"), 150);
    dbgOzellik->addColumn(QStringLiteral("dbgOzellikUnvan"), QStringLiteral("Unvan"), QStringLiteral("Unvan"), 200);
    dbgOzellik->setTable(&mt);
    form->addRow(dbgOzellik);

    auto* sag = new QVBoxLayout;
    ana->addLayout(sag, 2);
    imgresim = adli(new QLabel(cxGroupBox2), "imgresim");
    imgresim->setFixedSize(220, 180);
    imgresim->setScaledContents(true);
    imgresim->setFrameShape(QFrame::Box);
    // The filter is a child of the label and is destroyed with it.
    imgresim->installEventFilter(new BasmaFiltresi(imgresim, [this] { return resimMenusu(); }));
    sag->addWidget(imgresim);
    sag->addWidget(etiket("lblSarfDepoBaslik", QStringLiteral("Sarf / Depo Adedi")));
    lblSarfDepo = adli(new QLabel(cxGroupBox2), "lblSarfDepo");
    QFont dijital(QStringLiteral("Monospace"), 18);
    dijital.setStyleHint(QFont::TypeWriter);
    lblSarfDepo->setFont(dijital);
    sag->addWidget(lblSarfDepo);
    auto* rakamlar = new QFormLayout;
    lblModelSayisi = adli(new QLabel(cxGroupBox2), "lblModelSayisi");
    lblToplamUrun = adli(new QLabel(cxGroupBox2), "lblToplamUrun");
    rakamlar->addRow(etiket("lblModelSayisiBaslik", QStringLiteral("Model Sayısı")), lblModelSayisi);
    rakamlar->addRow(etiket("lblToplamUrunBaslik", QStringLiteral("Toplam Ürün")), lblToplamUrun);
    sag->addLayout(rakamlar);
    BtnCinsler = adli(new QPushButton(QStringLiteral("Deponun Kapsadığı Cinsler"), cxGroupBox2), "BtnCinsler");
    BtnKritikKullanicilar =
        adli(new QPushButton(QStringLiteral("Depo Kritik Kullanicilari"), cxGroupBox2), "BtnKritikKullanicilar");
    BtnNakilKullanicilar =
        adli(new QPushButton(QStringLiteral("Depo Nakil Kullanicilari"), cxGroupBox2), "BtnNakilKullanicilar");
    for (QPushButton* b : {BtnCinsler, BtnKritikKullanicilar, BtnNakilKullanicilar}) {
        setTag(b, 1);   // the mode switch never touches them
        sag->addWidget(b);
    }
    sag->addStretch(1);

    // The code is set before exec() because the dialog loads its lists when it is shown; exec()
    // returns only once the dialog is closed, so the local object lives long enough.
    cinsSecimiAc = [this](const QString& depokod) {
        TFrmCinsSecimi f(this);
        f.DepoKod = depokod;
        f.exec();
    };
    kullaniciListesiAc = [this](const QString& depokod, const QString& tip) {
        TFDepoKritikKullanicilari f(this);
        f.DepoKod = depokod;
        f.Tip = tip;
        f.exec();
    };
    resimSec = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Resim Yükle"), QString(),
                                            QStringLiteral("Resimler (*.jpg *.jpeg *.png *.bmp *.gif)"));
    };

    connectGuarded(EdtCariNo, &QLineEdit::editingFinished, this, [this] { EdtCariNoExit(); });
    connectGuarded(EdtCariNoButton, &QToolButton::clicked, this, [this] { EdtCariNoAra(); });
    connectGuarded(BtnCinsler, &QPushButton::clicked, this, [this] { BtnCinslerClick(); });
    connectGuarded(BtnKritikKullanicilar, &QPushButton::clicked, this,
                   [this] { KullanicilarClick(QStringLiteral("Kritik")); });
    connectGuarded(BtnNakilKullanicilar, &QPushButton::clicked, this,
                   [this] { KullanicilarClick(QStringLiteral("Nakil")); });
}

QStringList TFrmDepoKart::anahtarListesi()
{
    return DepoKartService(*Dm).anahtarlar();
}

QString TFrmDepoKart::aramaSql() const
{
    // DepoKartService::oku applies the same filter; if the two differed, a warehouse could be
    // picked here and then fail to open.
    return QStringLiteral("select DepoKod,Unvan From sss_kr_depo where ") + Dm->GetDepoKartFiltre(QStringLiteral("depokod"));
}

void TFrmDepoKart::gecisSonrasi(Durum d)
{
    EdtCariUnvan->setReadOnly(true);
    // These two modes show no stored card, so the picture and figures of the previous one must go.
    // Browse mode leaves them alone, which lets KayitOku set the figures before it calls
    // Gecis(Gozat).
    if (d == Bos || d == Ekle) {
        ResimYolu.clear();
        imgresim->clear();
        for (QLabel* l : {lblSarfDepo, lblModelSayisi, lblToplamUrun})
            l->clear();
    }
}

bool TFrmDepoKart::KayitOku(const QString& depokod)
{
    DepoKartService s(*Dm);
    // No result means an unknown code or one that the rights filter leaves out; the card then
    // keeps what it was showing.
    const std::optional<DepoKaydi> k = s.oku(depokod);
    if (!k)
        return false;
    EdtDepoNo->setText(k->depokod);
    damgaGoster(*k);
    EdtCalisan->setText(k->calisansayisi);
    EdtSemtiL->setText(k->semtil);
    ResimYolu = k->resimyolu;
    EdtCariNo->setText(k->carino);
    // The account's name is not part of the record; it is looked up afresh, and an empty number
    // clears it.
    EdtCariUnvan->setText(k->carino.isEmpty() ? QString() : Dm->GetCariUnvanList(k->carino));
    const DepoRakamlari r = s.rakamlar(k->depokod);
    lblSarfDepo->setText(r.sarfDepoMetni());
    lblModelSayisi->setText(r.modelSayisiMetni());
    lblToplamUrun->setText(r.toplamUrunMetni());
    ozellikleriOku(k->ozellikler);
    Gecis(Gozat);
    resmiGoster();
    return true;
}

void TFrmDepoKart::ozellikleriOku(const QList<QPair<QString, QString>>& satirlar)
{
    mt.beginUpdate();
    mt.clear();
    for (const auto& [veri, unvan] : satirlar)
        mt.appendRow(QVariantList{veri, unvan});
    mt.endUpdate();
}

QList<QPair<QString, QString>> TFrmDepoKart::ozellikler()
{
    // an opened row left untouched is dropped here
    dbgOzellik->postRow();
    // A row counts as soon as one of its cells has text; rows blank in both are skipped. From (a,
    // b), (blank, blank) and (blank, c) two pairs come out, which the save then numbers 1 and 2.
    QList<QPair<QString, QString>> out;
    for (int i = 0; i < mt.rowCount(); ++i) {
        const QString veri = mt.value(i, 0).toString(), unvan = mt.value(i, 1).toString();
        if (!veri.isEmpty() || !unvan.isEmpty())
            out.append({veri, unvan});
    }
    return out;
}

void TFrmDepoKart::resmiGoster()
{
    const QString klasor = userPrefs().glbCariResimYolu;
    // ResimYolu is only a file name, so without a picture folder in the preferences there is
    // nothing to load and the label is emptied.
    if (klasor.trimmed().isEmpty()) {
        imgresim->clear();
        return;
    }
    imgresim->setPixmap(QPixmap::fromImage(ResimServisi::klasordenGoster(klasor, ResimYolu, Dm->ExeYolu)));
}

void TFrmDepoKart::BtnEkleClick()
{
    TFDamgaliKart::BtnEkleClick();
    // gecisSonrasi does not empty the property rows, so those of the previous card are removed
    // here before a blank row is opened for typing.
    mt.clear();
    dbgOzellik->insertRow();
    EdtDepoNo->setFocus();
}

void TFrmDepoKart::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    Dm->ReConn_to_DB();
    DepoKaydi k;
    // The code and the account number are trimmed because they are compared as keys; the other
    // texts are kept as typed.
    k.depokod = EdtDepoNo->text().trimmed();
    damgaTopla(k);
    k.calisansayisi = EdtCalisan->text();
    k.semtil = EdtSemtiL->text();
    k.resimyolu = ResimYolu;
    k.carino = EdtCariNo->text().trimmed();
    k.ozellikler = ozellikler();
    // The mode chooses between insert and update and must be read before KayitOku switches to
    // browse mode. If the save does not go through, the method ends here with the typed values
    // still on the form.
    if (!calistir([&] { DepoKartService(*Dm).kaydet(k, glbDurum == Ekle); }))
        return;
    // Reading the card back shows what was really stored, such as a creation stamp filled in by
    // the service, and brings the figures up to date.
    KayitOku(k.depokod);
    EdtDepoNo->setFocus();
    // The kinds are offered after each successful save, of a new card or a changed one, when the
    // warehouse row they refer to exists.
    cinsSecimiAc(k.depokod);
    TFTanimKart::BtnKaydetClick();
}

void TFrmDepoKart::BtnDegistirClick()
{
    TFTanimKart::BtnDegistirClick();
    // The base call may leave the mode as it was, so the focus moves only if change mode was
    // really entered.
    if (glbDurum == Degistir)
        EdtUnvan->setFocus();
}

void TFrmDepoKart::BtnSilClick()
{
    if (!silinebilir())
        return;
    const QString kod = EdtDepoNo->text().trimmed();
    DepoKartService s(*Dm);
    // This early check spares the user a pointless question; sil repeats it inside its own
    // transaction, where it counts.
    if (s.hareketVar(kod)) {
        Dialogs::showMessage(DepoKartService::hareketVarMesaji());
        return;
    }
    if (!silmeOnay())
        return;
    // The card is emptied only after a successful delete; otherwise it stays on screen.
    if (calistir([&] { s.sil(kod); }))
        Gecis(Bos);
}

void TFrmDepoKart::EdtCariNoExit()
{
    // The field can also lose the focus while a card is merely browsed; the name that KayitOku
    // looked up then stays.
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString no = EdtCariNo->text().trimmed();
    EdtCariUnvan->setText(no.isEmpty() ? QString() : Dm->GetCariUnvanList(no));
}

void TFrmDepoKart::EdtCariNoAra()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (!ara(EdtCariNo->objectName(), DepoKartService(*Dm).cariAramaSql(), QStringLiteral("kartno"),
             QStringLiteral("60,120"), EdtCariNo->text()))
        return;
    EdtCariNo->setText(Dm->gvListeleReturn1);
    // setText() does not emit editingFinished, so the name lookup has to be called by hand.
    EdtCariNoExit();
    EdtCariNo->setFocus();
}

void TFrmDepoKart::ResimYukle(const QString& secilen)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // A cancelled file dialog gives an empty name, and the present picture is kept.
    if (secilen.isEmpty())
        return;
    const QString klasor = userPrefs().glbCariResimYolu;
    // The file is copied right away, but the new name reaches the warehouse row only with
    // BtnKaydetClick.
    ResimYolu = ResimServisi::kopyala(secilen, klasor, ResimServisi::Cakisma::Koru);
    resmiGoster();
}

bool TFrmDepoKart::resimMenusu()
{
    // Returning false lets the press go on to the label; in add and change mode it counts as used
    // even if the menu is dismissed.
    if (glbDurum != Ekle && glbDurum != Degistir)
        return false;
    QMenu menu(this);
    QAction* yukle = menu.addAction(QStringLiteral("Resim Yükle"));
    // exec() gives null when the menu is dismissed, which matches no action. This code runs from
    // an event filter rather than a connectGuarded slot, so it needs its own guard to keep
    // exceptions out of Qt's event loop.
    if (menu.exec(QCursor::pos()) == yukle)
        guarded([this] { ResimYukle(resimSec()); });
    return true;
}

void TFrmDepoKart::BtnCinslerClick()
{
    const QString kod = EdtDepoNo->text().trimmed();
    if (kod.isEmpty())
        return;
    cinsSecimiAc(kod);
}

void TFrmDepoKart::KullanicilarClick(const QString& tip)
{
    // In browse mode the code on the form is that of a stored card; in add mode it could be one
    // that was never saved.
    if (glbDurum != Gozat)
        return;
    kullaniciListesiAc(EdtDepoNo->text().trimmed(), tip);
}

void TFrmDepoKart::FormClose()
{
    TFTanimKart::FormClose();
    // The shared warehouse list is refilled on closing, so cards added, renamed or deleted here
    // can show up in it.
    if (Dm)
        Dm->FillDepoList();
}

} // namespace talvo
