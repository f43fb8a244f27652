/*
 * Lists the articles and batches in stock at one warehouse, takes a quantity for each and hands
 * the chosen ones to the calling document. Showing the form loads the list through Refresh, the
 * search box narrows it, and the OK button transfers the lines and closes the form if that
 * succeeds. The caller must set gHT, gDepoKod and pDepokod before the form is shown, since the
 * load and the transfer read them. A terminal profile runs the same form with its own texts,
 * search choices and stored settings.
 */
#include "stock/movements/StokKartSecim.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "shell/Screens.h"
#include "stock/movements/StokAramasi.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Separate sections, so the desktop and the terminal do not overwrite each other's stored search
// choice.
const QString kBolum = QStringLiteral("stokkartsecim");
const QString kTerminalBolum = QStringLiteral("terminalstokkartsecim");
constexpr int kModelKartFormNo = 151400;

} // namespace

void modelKartAc(QWidget* parent)
{
    if (!Dm->YetkisiVarmi(Dm->glbKullaniciAdi, kModelKartFormNo)) {
        Dialogs::showMessage(QStringLiteral("ModelKart Ekranına Yetkiniz Bulunmamaktadır."));
        return;
    }
    QWidget* w = Screens::create(QStringLiteral("TFModelKart"), parent);
    if (!w) {
        Dialogs::showMessage(Screens::notAvailableText(QStringLiteral("Model Kart")));
        return;
    }
    // The window belongs to this function despite its parent: it is deleted on every way out, an
    // exception from exec included.
    const auto sil = qScopeGuard([w] { delete w; });
    // the document form reads its rights for its Tag
    w->setProperty("Tag", kModelKartFormNo);
    // The card runs modally, so the call returns only after it is closed; MODELKARTI1Click relies
    // on this to reload the list afterwards.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->exec();
}

TFrmStokKartSecim::TFrmStokKartSecim(QWidget* parent) : TFBaseForm(parent), StokSecimOrtak(kBolum, kTerminalBolum)
{
    mt = new MemTable(this);
    setObjectName(QStringLiteral("FrmStokKartSecim"));
    setWindowTitle(QStringLiteral("Stok Kart Seçim"));
    auto* root = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    BtnYazdir = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    BtnYazdir->setObjectName(QStringLiteral("BtnYazdir"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    Btn_Yeni = new QPushButton(QStringLiteral("YENİ"), cxGroupBox1);
    Btn_Yeni->setObjectName(QStringLiteral("Btn_Yeni"));
    pmYeni = new QMenu(Btn_Yeni);
    pmYeni->setObjectName(QStringLiteral("pmYeni"));
    MODELKARTI1 = pmYeni->addAction(QStringLiteral("MODELKART"));
    MODELKARTI1->setObjectName(QStringLiteral("MODELKARTI1"));
    cbTip = new QComboBox(cxGroupBox1);
    cbTip->setObjectName(QStringLiteral("cbTip"));
    cbTip->addItems({QStringLiteral("StokKod"), QStringLiteral("StokUnvan")});
    EdDeger = new QLineEdit(cxGroupBox1);
    EdDeger->setObjectName(QStringLiteral("EdDeger"));
    for (QWidget* w : {static_cast<QWidget*>(BtnYazdir), static_cast<QWidget*>(BtnCikis),
                       static_cast<QWidget*>(Btn_Yeni), static_cast<QWidget*>(cbTip)})
        ust->addWidget(w);
    ust->addWidget(EdDeger, 1);
    root->addLayout(ust);
    // The order of these fields is the order in which Refresh appends its values, so a field added
    // here needs its value at the same place there.
    mt->addField(QStringLiteral("ModelKod"));
    mt->addField(QStringLiteral("StokKod"));
    mt->addField(QStringLiteral("Unvan"));
    mt->addField(QStringLiteral("Barkod"));
    mt->addField(QStringLiteral("PartiNo"));
    mt->addField(QStringLiteral("Mevcut"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    auto* orta = new QHBoxLayout;
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    for (const char* alan : {"ModelKod", "StokKod", "Unvan", "Barkod", "PartiNo", "Mevcut"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), QLatin1String(alan), 100)
            ->setReadOnly(true);
    dbgTV->columnByField(QStringLiteral("Mevcut"))->setDisplayFormat(QStringLiteral("###,##0.00"));
    dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 80)
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    orta->addWidget(dbgTV, 1);
    ImgResim = new QLabel(cxGroupBox1);
    ImgResim->setObjectName(QStringLiteral("ImgResim"));
    ImgResim->setMinimumWidth(160);
    orta->addWidget(ImgResim);
    root->addLayout(orta, 1);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(Btn_Yeni, &QPushButton::clicked, this, [this] { pmYeni->popup(QCursor::pos()); });
    connectGuarded(MODELKARTI1, &QAction::triggered, this, [this] { MODELKARTI1Click(); });
    connectGuarded(EdDeger, &QLineEdit::textChanged, this, [this] { EdDegerPropertiesChange(); });
    // Enter repeats the search with unchanged text. That matters after another choice in cbTip,
    // which starts no search by itself.
    connectGuarded(EdDeger, &QLineEdit::returnPressed, this, [this] { EdDegerPropertiesChange(); });
}

// Has to run before the form is shown, because Refresh picks the stored layout and search choice
// by profile.
void TFrmStokKartSecim::terminalProfili()
{
    m_program = SeciciProgram::Terminal;
    BtnYazdir->setText(QStringLiteral("Tamam"));
    BtnCikis->setText(QStringLiteral("Çıkış"));
    Btn_Yeni->hide();
    ImgResim->hide();
    // Keeps the combo box from signalling index changes while its list is emptied and refilled.
    const QSignalBlocker b(cbTip);
    cbTip->clear();
    cbTip->addItems({QStringLiteral("BarkodNo"), QStringLiteral("StokKod"), QStringLiteral("StokUnvan")});
    dbgTV->setFilterRowVisible(true);
}

TFrmStokKartSecim::~TFrmStokKartSecim()
{
    // The grid and the table are deleted later, along with the form's child objects; parting them
    // here keeps either from reaching for the other by then.
    dbgTV->setTable(nullptr);
}

void TFrmStokKartSecim::FormShow()
{
    TFBaseForm::FormShow();
    Refresh();
}

void TFrmStokKartSecim::FormClose()
{
    TFBaseForm::FormClose();
    if (Dm)
        guarded([this] {
            // Only the terminal stores its grid layout on closing; the search choice below is
            // stored for both profiles.
            if (terminal())
                Dm->SaveGrid(QString(), bolum(), dbgTV);
            IniFile ini(aramaYolu());
            // The key must be spelled as in Refresh for each profile. A combo box without a
            // selection has index -1, which is stored as 0.
            ini.writeInteger(bolum(), terminal() ? QStringLiteral("cbtip") : QStringLiteral("CbTip"),
                             qMax(0, cbTip->currentIndex()));
        });
}

// Rebuilds the list from the database, one row per article and batch, with every quantity to take
// back at 0.
void TFrmStokKartSecim::Refresh()
{
    if (!Dm)
        return;
    // a failing load leaves what was loaded, without a message
    try {
        mt->clear();
        // Stock is receipts less issues: 10 in and 4 out shows 6, while 5 in and 5 out is dropped
        // by the Having clause. Only active cards of the kinds set up for pDepokod appear. A
        // grouped query can sort only by grouped columns or aggregates, so any column stokSirasi
        // sorts by must also stand in the Group By.
        SqlQuery q = Dm->DbBaglanti.query(QStringLiteral(
            "Select k.modelkod, e.stokkod, k.unvan, k.barkod, e.partino, Sum(e.girenmiktar - e.cikanmiktar) "
            "From sss_v_stokmiktar e Join sss_kr_stokkart k On k.stokkod = e.stokkod "
            "Where e.depokod = :depokod and k.aktif = 1 and k.cinskod In "
            "(Select c.cinskod From sss_pr_depocinsleri c Where c.depokod = :pdepokod) "
            "Group By k.modelkod, e.stokkod, k.unvan, k.barkod, e.partino, k.stokkod, k.cinskod, k.nitelikveri1, "
            "k.nitelikveri2, k.nitelikveri3, k.nitelikveri4, k.nitelikveri5 "
            "Having Sum(e.girenmiktar - e.cikanmiktar) > 0 Order By ") + stokSirasi(QStringLiteral("k"))
            + QStringLiteral(", e.partino"));
        q.bind(QStringLiteral("depokod"), gDepoKod.trimmed()).bind(QStringLiteral("pdepokod"), pDepokod.trimmed()).exec();
        mt->beginUpdate();
        while (q.next())
            mt->appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                       q.value(2).toString(), q.value(3).toString().trimmed(),
                                       q.value(4).toString().trimmed(), q.value(5).toDouble(), 0.0});
        mt->endUpdate();
        // The desktop layout is read under the object name set in the constructor, the terminal's
        // under its settings section.
        Dm->LoadGrid(QString(), terminal() ? bolum() : objectName(), this, dbgTV);
        const IniFile ini(aramaYolu());
        // A stored index outside the list is pulled to its nearest end: with two entries, 5
        // becomes 1 and -3 becomes 0.
        cbTip->setCurrentIndex(qBound(0, ini.readInteger(bolum(), terminal() ? QStringLiteral("cbtip") : QStringLiteral("CbTip"), 0),
                                      cbTip->count() - 1));
    } catch (const Abort&) {
    } catch (const Error&) {
    }
}

QString TFrmStokKartSecim::StokBarkod(const QString& pStokKod)
{
    return Dm->DbBaglanti
        .scalar(QStringLiteral("Select barkod From sss_kr_stokkart Where stokkod=:stokkod"),
                {{QStringLiteral("stokkod"), pStokKod}})
        .toString()
        .trimmed();
}

void TFrmStokKartSecim::EdDegerPropertiesChange()
{
    // On the desktop index 1 is the title and anything else, no selection included, searches the
    // stock code.
    QString alan = cbTip->currentIndex() == 1 ? QStringLiteral("Unvan") : QStringLiteral("StokKod");
    if (terminal()) {
        // the search starts over, without the filter row's criteria
        dbgTV->clearFilterRow();
        // Follows the order of the list in terminalProfili, where index 1 is the stock code and
        // not the title as on the desktop; change both together.
        static const char* const alanlar[] = {"Barkod", "StokKod", "Unvan"};
        alan = QLatin1String(alanlar[qBound(0, cbTip->currentIndex(), 2)]);
    }
    // a LIKE '%text%' as written: letter case counts; the text is plain, "%" and quotes too
    aramaSuz(*mt, alan, EdDeger->text(), Qt::CaseSensitive);
}

void TFrmStokKartSecim::BtnYazdirClick()
{
    // Posting first brings a quantity still being typed into mt; if the line is refused, nothing
    // is transferred and the form stays open.
    if (!dbgTV->postRow())
        return;
    // satirlariAktar calls back with a row number and gets that row as a line. Model, batch and
    // quantity come from the list, while title and barcode are looked up again by stock code.
    const bool tamam = satirlariAktar(*Dm, gHT, *mt, SecimKaynagi::DepoMevcudu, [this](int r) {
        SecilenSatir s;
        s.modelKod = mt->value(r, QStringLiteral("ModelKod")).toString();
        s.stokKod = mt->value(r, QStringLiteral("StokKod")).toString();
        s.unvan = Dm->GetStokKodUnvanList(s.stokKod);
        s.barkod = StokBarkod(s.stokKod);
        s.partiNo = mt->value(r, QStringLiteral("PartiNo")).toString();
        s.miktar = mt->value(r, QStringLiteral("Miktar")).toDouble();
        return s;
    }, m_program);
    // After a failed transfer the form stays open with the quantities still in the list.
    if (tamam)
        accept();
}

void TFrmStokKartSecim::BtnCikisClick()
{
    reject();
}

void TFrmStokKartSecim::MODELKARTI1Click()
{
    // The list is read again even if the card could not be opened, and quantities typed before are
    // lost, as Refresh rebuilds the rows.
    modelKartAc(this);
    Refresh();
}

} // namespace talvo
