/*
 * Shows the persons returned by PersonelListeService in a read-only grid and starts the add, edit,
 * delete, print and export actions from there. KayitOku fills two copies from one query:
 * m_satirlar with the values as stored, which the workbook uses, and mt with masked phones, which
 * the grid shows. The card opens modally, and the list is read again once it closes. The form
 * registers itself in Screens when shown and leaves it when destroyed.
 */
#include "administration/PersonelListe.h"

#include "administration/PersonelModal.h"
#include "administration/PersonelTanim.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/FormAraclari.h"
#include "shell/FormKapisi.h"
#include "shell/GridYazdir.h"
#include "shell/Onizleme.h"
#include "products/TanimKart.h"
#include "shell/Screens.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo {

namespace {

const QString kSinif = QStringLiteral("TFPersonelListe");
const QString kBolum = QStringLiteral("PersonelListe");

// Phones are kept as their masked text; a bare number of digits is shown through the mask.
QString telefonGoster(const QString& t)
{
    // Only text of exactly twelve digits is reshaped: 123456789012 becomes +12(345)678.90.12. Text
    // already masked, shorter or empty is returned unchanged.
    if (t.size() != 12 || std::any_of(t.begin(), t.end(), [](QChar c) { return !c.isDigit(); }))
        return t;
    return QStringLiteral("+%1(%2)%3.%4.%5").arg(t.mid(0, 2), t.mid(2, 3), t.mid(5, 3), t.mid(8, 2), t.mid(10, 2));
}

// The two mobiles as joined: each bare number through the mask.
QString cepGoster(const QString& t)
{
    // The service joins both mobiles without a separator, so 24 digits are split in the middle and
    // masked separately. Anything else goes through whole: a single bare number of twelve digits
    // is still masked, while a mix of bare and masked text stays as it is.
    if (t.size() == 24 && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
        return telefonGoster(t.left(12)) + telefonGoster(t.mid(12));
    return telefonGoster(t);
}

} // namespace

TFPersonelListe::TFPersonelListe(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FPersonelListe"));
    setWindowTitle(QStringLiteral("Personel Listesi"));
    Tag = 141200;
    // KayitOku appends its values by position, so a change to this field order has to be made
    // there too. OnMhsHesapNo is kept in the table but gets no grid column.
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    for (const char* f : {"Ad", "Soyad", "Cep", "EvTel", "KartTip", "Gorev"})
        mt.addField(QString::fromLatin1(f));
    mt.addField(QStringLiteral("Bakiye"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    mt.addField(QStringLiteral("OnMhsHesapNo"));
    mt.addField(QStringLiteral("Maas"), QMetaType(QMetaType::Double), bicim::kIkiHane);

    auto* ana = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    auto* islemler = new QGroupBox(QStringLiteral("İşlemler"), cxGroupBox1);
    islemler->setObjectName(QStringLiteral("grpIslemler"));
    auto* il = new QHBoxLayout(islemler);
    dugmeleriEkle(il, islemler,
                  {{&BtnYeni, "BtnYeni", "Yeni Personel"},
                   {&BtnSil, "BtnSil", "Seçileni Sil"},
                   {&BtnDuzenle, "BtnDuzenle", "Seçileni Düzenle"},
                   {&BtnYazdir, "BtnYazdir", "Yazdır"},
                   {&BtnExcel, "BtnExcel", "Excel"}});
    ust->addWidget(islemler, 2);
    auto* filtre = new QGroupBox(QStringLiteral("Filtreleme"), cxGroupBox1);
    filtre->setObjectName(QStringLiteral("grpFiltreleme"));
    auto* fl = new QFormLayout(filtre);
    EdtAd = new QLineEdit(filtre);
    EdtAd->setObjectName(QStringLiteral("EdtAd"));
    EdtSoyad = new QLineEdit(filtre);
    EdtSoyad->setObjectName(QStringLiteral("EdtSoyad"));
    fl->addRow(new QLabel(QStringLiteral("Ad"), filtre), EdtAd);
    fl->addRow(new QLabel(QStringLiteral("Soyad"), filtre), EdtSoyad);
    ust->addWidget(filtre, 1);

    dbg = new GridView(cxGroupBox1, QStringLiteral("dbg"));
    dbg->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("#"), 50);
    for (const char* f : {"Ad", "Soyad", "Cep", "EvTel", "KartTip", "Gorev", "Bakiye", "Maas"})
        dbg->addColumn(QStringLiteral("dbgTV") + QString::fromLatin1(f), QString::fromLatin1(f), QString::fromLatin1(f),
                       f[0] == 'C' ? 220 : 110);
    for (const char* f : {"Bakiye", "Maas"})
        dbg->columnByField(QString::fromLatin1(f))->setFooterSum(true);
    // Changes to a person are made in the card, so no column can be edited in place.
    for (GridColumn* c : dbg->columns())
        c->setReadOnly(true);
    dbg->setTable(&mt);
    dbg->setFilterRowVisible(true);
    ana->addWidget(dbg, 1);

    connectGuarded(BtnYeni, &QPushButton::clicked, this, [this] { BtnYeniClick(); });
    connectGuarded(BtnDuzenle, &QPushButton::clicked, this, [this] { BtnDuzenleClick(); });
    connectGuarded(BtnSil, &QPushButton::clicked, this, [this] { BtnSilClick(); });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnExcel, &QPushButton::clicked, this, [this] { BtnExcelClick(); });
    connectGuarded(dbg, &GridView::rowDoubleClicked, this, [this] { BtnDuzenleClick(); });
    for (QLineEdit* e : {EdtAd, EdtSoyad}) {
        // The flag is fixed per box here, so one pair of handlers serves both name filters.
        const bool soyad = e == EdtSoyad;
        connectGuarded(e, &QLineEdit::textChanged, this, [this, soyad](const QString& t) { suz(soyad, t); });
        // Text stays in a box after the other one has taken over the filter. Enter applies it
        // again, which textChanged cannot do because the text has not changed.
        connectGuarded(e, &QLineEdit::returnPressed, this, [this, e, soyad] { suz(soyad, e->text()); });
    }
    resize(980, 520);
    izgaraDuzeni(dbg, kBolum);
}

TFPersonelListe::~TFPersonelListe()
{
    // mt is a member and is destroyed before the base class deletes its child widgets. The grid
    // must let go of the table first, or it would be left pointing at a dead one.
    dbg->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

void TFPersonelListe::FormShow()
{
    TFBaseForm::FormShow();
    Screens::setInstance(kSinif, this);
    etiketleriSadelestir(this, QStringLiteral("  "));
    // Without the data module the form still appears, but no layout or rows are read.
    if (!Dm)
        return;
    izgaraDuzenleriniOku();
    KayitOku();
    EdtAd->setFocus();
}

void TFPersonelListe::KayitOku()
{
    // The rows are kept as loaded because BtnExcelClick exports them without another query.
    m_satirlar = PersonelListeService(*Dm).yukle();
    mt.beginUpdate();
    mt.clear();
    // Phones are masked only in this copy for the grid; m_satirlar keeps them as stored.
    for (const PersonelListeSatiri& s : m_satirlar)
        mt.appendRow(QVariantList{s.Id, s.Ad, s.Soyad, cepGoster(s.Cep),
                                  telefonGoster(s.EvTel), s.KartTip, s.Gorev, s.Bakiye, s.OnMhsHesapNo, s.Maas});
    mt.endUpdate();
}

void TFPersonelListe::suz(bool soyad, const QString& metin)
{
    dbg->clearFilterRow();
    dbg->setFilterText(dbg->columnByField(soyad ? QStringLiteral("Soyad") : QStringLiteral("Ad")), metin);
}

void TFPersonelListe::kartAc(int id)
{
    // The card lives on the stack for the length of the modal call, so it is gone when this
    // returns. The callers can then reread the list and find what was saved.
    TFPersonelTanim f(nullptr);
    f.Tag = 141100;
    f.DefaultPersonelId = id;
    personelModal(f);
}

void TFPersonelListe::BtnYeniClick()
{
    if (!kapiAcilir(141100, QStringLiteral("Personel Tanım Ekranına Yetkiniz Yoktur!")))
        return;
    // A card that is already open is brought to the front instead of opening a second one. The
    // list is reread in both cases, though a raised card may not have been saved yet.
    if (QWidget* acik = Screens::instance(QStringLiteral("TFPersonelTanim"))) {
        acik->raise();
        acik->activateWindow();
    } else {
        // -1 stands for a new person; editing passes the Id of the row.
        kartAc(-1);
    }
    KayitOku();
}

void TFPersonelListe::BtnDuzenleClick()
{
    if (!kapiAcilir(141100, QStringLiteral("Personel Tanım Ekranına Yetkiniz Yoktur!")))
        return;
    // Unlike the add button, editing does nothing while a card is open, since that card may hold
    // another person. The same goes when no row is selected.
    const int row = dbg->currentRow();
    if (Screens::instance(QStringLiteral("TFPersonelTanim")) || row < 0)
        return;
    // A row whose first name is empty or a single blank cannot be opened; silinebilir applies the
    // same test before a delete.
    const QString ad = mt.value(row, QStringLiteral("Ad")).toString();
    if (ad.isEmpty() || ad == QLatin1String(" "))
        return;
    kartAc(mt.value(row, QStringLiteral("Id")).toInt());
    KayitOku();
}

void TFPersonelListe::BtnSilClick()
{
    const int row = dbg->currentRow();
    if (row < 0)
        return;
    // Only the three values that silinebilir and sil need are filled in. They come from the grid's
    // table and not from m_satirlar, so a sorted or filtered view needs no index translation here.
    PersonelListeSatiri s;
    s.Id = mt.value(row, QStringLiteral("Id")).toInt();
    s.Ad = mt.value(row, QStringLiteral("Ad")).toString();
    s.Bakiye = mt.value(row, QStringLiteral("Bakiye")).toDouble();
    if (!PersonelListeService::silinebilir(s))
        return;
    const bool evet = Dialogs::messageDlg(QStringLiteral("Kayıtı Silmek İstediğinize Emin misiniz?"),
                                          DlgType::Confirmation, {DlgButton::Yes, DlgButton::No},
                                          QStringLiteral("Uyarı Mesajı"))
                      == DlgButton::Yes;
    // A database error is shown and leaves the list as it was. Answering No skips the delete but
    // still rereads the rows.
    if (evet) {
        try {
            PersonelListeService(*Dm).sil(s.Id);
        } catch (const Error& e) {
            Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
            return;
        }
    }
    KayitOku();
}

void TFPersonelListe::BtnYazdirClick()
{
    gridYazdir(*dbg, windowTitle(), this);
}

void TFPersonelListe::BtnExcelClick()
{
    // The name filters act on the grid alone, so the workbook holds the filtered-out persons as
    // well. The path that excel returns is handed on to the file opener.
    TFOnizleme::dosyaAcici()(PersonelListeService::excel(m_satirlar, Dm->VeriYolu));
}

} // namespace talvo
