/*
 * Lists stock cards, or ledger accounts for the general invoice, with an editable quantity, and
 * hands the rows with a typed quantity to the document that opened the dialog. The presets gHT,
 * gDepoKod and gCinsKod, and terminalProfili() where it applies, have to be in place before the
 * dialog is shown, because FormShow loads the list from them. The table mt carries the exchange:
 * Yukle fills it, the search box filters it, the grid edits it, and BtnYazdirClick passes it to
 * satirlariAktar.
 */
#include "stock/movements/StokKartSecimFromKart.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "stock/movements/StokAramasi.h"
#include "stock/movements/StokSatirAktarimi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvo {

namespace {

const QString kBolum = QStringLiteral("stokkartsecimfromkart");
const QString kTerminalBolum = QStringLiteral("terminalstokkartsecimfromkart");

// The account roots of an invoice kind that names an account group; nullptr for another kind.
const QString* hesapKoku(const TDm& dm, const QString& tur)
{
    // Trimming and upper-casing let " sf " match SF. A pointer is returned so that an unmatched
    // kind (nullptr) stays distinct from a root that is an empty string, which Yukle takes as no
    // filter on the accounts.
    const QString t = tur.trimmed().toUpper();
    if (t == QLatin1String("AF") || t == QLatin1String("FSN"))
        return &dm.Alis;
    if (t == QLatin1String("AI"))
        return &dm.AlisIade;
    if (t == QLatin1String("SF") || t == QLatin1String("FRN") || t == QLatin1String("NS") || t == QLatin1String("NI"))
        return &dm.Satis;
    if (t == QLatin1String("SI"))
        return &dm.satisIade;
    return nullptr;
}

} // namespace

TFrmStokKartSecim_FromKart::TFrmStokKartSecim_FromKart(QWidget* parent)
    : TFBaseRaporDialog(parent), StokSecimOrtak(kBolum, kTerminalBolum)
{
    mt = new MemTable(this);
    setObjectName(QStringLiteral("FrmStokKartSecim_FromKart"));
    setWindowTitle(QStringLiteral("Stok Kart Seçim"));
    BtnYazdir->setText(QStringLiteral("TAMAM"));
    BtnDuzenle->hide();
    auto* root = new QVBoxLayout(cxGroupBox2);
    root->addLayout(stokAramaSatiri(cxGroupBox2, cbTip, EdDeger));
    // Index 1 is StokKod in the column list of EdDegerPropertiesChange; the saved setting may
    // replace it in FormShow.
    cbTip->setCurrentIndex(1);
    // Yukle appends its rows by position, so this field order, with Miktar last, must match the
    // value lists there.
    for (const char* alan : {"ModelKod", "ModelUnvan", "StokKod", "StokUnvan", "BarkodNo", "SeriAdet"})
        mt->addField(QLatin1String(alan));
    mt->addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,##0.00"));
    auto* orta = new QHBoxLayout;
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    for (const char* alan : {"ModelKod", "ModelUnvan", "StokKod", "StokUnvan", "BarkodNo", "SeriAdet"})
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(alan), QLatin1String(alan), QLatin1String(alan), 100)
            ->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVMiktar"), QStringLiteral("Miktar"), QStringLiteral("Miktar"), 80)
        ->setDisplayFormat(QStringLiteral("###,##0.00"));
    dbgTV->setTable(mt);
    dbgTV->setEditable(true);
    dbgTV->setFilterRowVisible(true);
    orta->addWidget(dbgTV, 1);
    auto* sag = new QVBoxLayout;
    ImgResim = new QLabel(cxGroupBox2);
    ImgResim->setObjectName(QStringLiteral("ImgResim"));
    ImgResim->setMinimumSize(160, 160);
    ListBox1 = new QListWidget(cxGroupBox2);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    sag->addWidget(ImgResim);
    sag->addWidget(ListBox1, 1);
    orta->addLayout(sag);
    root->addLayout(orta, 1);

    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(EdDeger, &QLineEdit::textChanged, this, [this] { EdDegerPropertiesChange(); });
    connectGuarded(EdDeger, &QLineEdit::returnPressed, this, [this] { EdDegerPropertiesChange(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { dbgTVCellDblClick(); });
}

// m_program is what the other steps ask: it selects the code table and receivers, the layout
// section, and whether Yukle may treat gHT FATURA as an invoice.
void TFrmStokKartSecim_FromKart::terminalProfili()
{
    m_program = SeciciProgram::Terminal;
    BtnYazdir->setText(QStringLiteral("Tamam"));
    ImgResim->hide();
    ListBox1->hide();
}

TFrmStokKartSecim_FromKart::~TFrmStokKartSecim_FromKart()
{
    // Grid and table are both freed later by their Qt parents; detaching first keeps the grid from
    // holding a table that is already gone.
    dbgTV->setTable(nullptr);
}

void TFrmStokKartSecim_FromKart::FormShow()
{
    TFBaseRaporDialog::FormShow();
    try {
        Yukle();
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        // the list cannot be made: said, and the dialog does not stay open
        Dialogs::showError(QString(), e);
        // The zero timer puts the reject off until the event loop runs again, when this show
        // handler has returned.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    if (!Dm)
        return;
    guarded([this] {
        // FormClose saves under the same pair of key names; the two calls must stay alike for the
        // saved choice to be found again.
        secimDuzeniYukle(*Dm, bolum(), this, dbgTV, cbTip, aramaYolu(),
                         terminal() ? QStringLiteral("cbtip") : QStringLiteral("CbTip"));
    });
}

void TFrmStokKartSecim_FromKart::FormClose()
{
    TFBaseRaporDialog::FormClose();
    if (!Dm)
        return;
    guarded([this] {
        secimDuzeniKaydet(*Dm, bolum(), dbgTV, cbTip, aramaYolu(), terminal() ? QStringLiteral("cbtip") : QStringLiteral("CbTip"));
    });
}

// Tries four sources in order: ledger accounts for an invoice kind, the kinds of the warehouse,
// the single kind gCinsKod, then the kinds flagged for the caller code. Clearing first means an
// early return leaves an empty list.
void TFrmStokKartSecim_FromKart::Yukle()
{
    mt->clear();
    if (!Dm)
        return;
    const QString depo = gDepoKod.trimmed();
    // the general invoice passes its kind here; an invoice kind never stands for a warehouse
    // of another caller
    const QString* kok = !terminal() && gHT.trimmed().compare(QLatin1String("FATURA"), Qt::CaseInsensitive) == 0
                             ? hesapKoku(*Dm, depo)
                             : nullptr;
    // With gHT FATURA and gDepoKod SF, kok points at Dm->Satis and the accounts are filtered by
    // that root; with an unlisted kind kok is nullptr and gDepoKod is taken as a warehouse below.
    if (kok) {
        QString sql = QStringLiteral("Select kartno, unvan From v_tumhesaplar");
        if (!kok->trimmed().isEmpty())
            sql += QStringLiteral(" Where ") + TDm::GetLikeHazirlama(QStringLiteral("kartno"), kok->trimmed());
        SqlQuery q = Dm->DbBaglanti.query(sql);
        q.exec();
        // Account number and title go into the model columns, where the Fatura branch of
        // satirAktar picks up HesapNo and HesapUnvan; the stock columns stay empty.
        mt->beginUpdate();
        while (q.next())
            mt->appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1).toString(), QString(), QString(),
                                       QString(), QString(), 0.0});
        mt->endUpdate();
        return;
    }

    QString kosul;
    QVariantMap b;
    if (!depo.isEmpty()) {
        kosul = QStringLiteral("s.cinskod In (Select c.cinskod From sss_pr_depocinsleri c Where c.depokod = :depokod)");
        b.insert(QStringLiteral("depokod"), depo);
    } else if (!gCinsKod.trimmed().isEmpty()) {
        kosul = QStringLiteral("s.cinskod = :cinskod");
        b.insert(QStringLiteral("cinskod"), gCinsKod.trimmed());
    } else {
        const SatirKodu* kod = satirKodu(gHT, m_program);
        const char bayrak = kod ? kod->cinsBayragi : 'S';
        const QStringList& bayraklar = bayrak == 'U'   ? Dm->SLCinsList_FlgUretilebilir
                                       : bayrak == 'A' ? Dm->SLCinsList_FlgAlinabilir
                                                       : Dm->SLCinsList_FlgSatilabilir;
        QStringList p;
        // The flag lists run parallel to SLCinsList_Kod; value(i) gives an empty string past the
        // end of a shorter list, so such a kind is left out. Placeholders keep the kind's index:
        // kinds 0 and 2 give ":c0, :c2".
        for (int i = 0; i < Dm->SLCinsList_Kod.size(); ++i)
            if (bayrak == '*' || bayraklar.value(i).trimmed() == QLatin1String("1")) {
                const QString ad = QStringLiteral("c%1").arg(i);
                p << QLatin1Char(':') + ad;
                b.insert(ad, Dm->SLCinsList_Kod.at(i));
            }
        // An empty In () would not be valid SQL, so with no fitting kind the list stays empty.
        if (p.isEmpty())
            return;
        kosul = QStringLiteral("s.cinskod In (%1)").arg(p.join(QStringLiteral(", ")));
    }
    // The left join keeps cards whose model row is absent, with an empty model title. Warehouse
    // and kind codes are bound as parameters; the two arg texts carry just the condition and the
    // sort order.
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select s.modelkod, m.unvan, s.stokkod, s.unvan, s.barkod, s.seriadet From sss_kr_stokkart s "
                       "Left Join sss_kr_modelkart m On m.modelkod = s.modelkod Where s.aktif = 1 and %1 "
                       "Order By %2")
            .arg(kosul, stokSirasi()));
    q.bindAll(b).exec();
    mt->beginUpdate();
    while (q.next())
        mt->appendRow(QVariantList{q.value(0).toString().trimmed(), q.value(1).toString(),
                                   q.value(2).toString().trimmed(), q.value(3).toString(),
                                   q.value(4).toString().trimmed(), q.value(5).toString(), 0.0});
    mt->endUpdate();
}

void TFrmStokKartSecim_FromKart::EdDegerPropertiesChange()
{
    dbgTV->clearFilterRow();   // the search box starts over, without the filter row's criteria
    // Indexed by cbTip; qBound turns -1, no selection, into 0, the barcode.
    static const char* const alanlar[] = {"BarkodNo", "StokKod", "StokUnvan"};
    aramaSuz(*mt, QLatin1String(alanlar[qBound(0, cbTip->currentIndex(), 2)]), EdDeger->text(), Qt::CaseInsensitive);
}

void TFrmStokKartSecim_FromKart::dbgTVCellDblClick()
{
    const int row = dbgTV->currentRow();
    if (row < 0 || terminal())
        return;
    const QString model = mt->value(row, QStringLiteral("ModelKod")).toString();
    const QString klasor = ResimServisi::modelKlasoru();
    // a web folder is left to the picture service; the box keeps what it showed
    if (!klasor.startsWith(QLatin1String("http"), Qt::CaseInsensitive)) {
        const QString ad = Dm->DbBaglanti
                               .scalar(QStringLiteral("Select resim From sss_kr_modelkart Where modelkod=:m"),
                                       {{QStringLiteral("m"), model}})
                               .toString()
                               .trimmed();
        const QImage resim = ResimServisi::klasordenGoster(klasor, ad, Dm->ExeYolu);
        // A null image clears the label, so the picture of the model clicked before does not
        // remain beside this card.
        ImgResim->setPixmap(resim.isNull() ? QPixmap() : QPixmap::fromImage(resim).scaled(
                                                               ImgResim->size(), Qt::KeepAspectRatio));
    }
    DepoMevcut(mt->value(row, QStringLiteral("StokKod")).toString());
}

// The balance is receipts less issues: 10 in and 3 out of a warehouse shows 7. A warehouse whose
// movements cancel out is still listed, because the query has no Having clause.
void TFrmStokKartSecim_FromKart::DepoMevcut(const QString& stokKod)
{
    ListBox1->clear();
    SqlQuery q = Dm->DbBaglanti.query(
        QStringLiteral("Select depokod, Sum(girenmiktar - cikanmiktar) From sss_v_stokmiktar Where stokkod=:stokkod "
                       "Group By depokod Order By depokod"));
    q.bind(QStringLiteral("stokkod"), stokKod).exec();
    while (q.next())
        ListBox1->addItem(QStringLiteral(" { ") + q.value(0).toString().trimmed() + QStringLiteral(" Depo Adet : ") +
                          fmt::floatToStr(q.value(1).toDouble()) + QStringLiteral(" } "));
}

void TFrmStokKartSecim_FromKart::BtnYazdirClick()
{
    // Commits a quantity still being typed in the cell, so that the transfer reads it from mt. A
    // refused row keeps the dialog open.
    if (!dbgTV->postRow())
        return;
    // The callback runs for rows with a quantity of 1 or more, so the title lookup is spared for
    // the rest. partiNo stays empty, as the list has no lot column.
    const bool tamam = satirlariAktar(*Dm, gHT, *mt, SecimKaynagi::StokKarti, [this](int r) {
        SecilenSatir s;
        s.modelKod = mt->value(r, QStringLiteral("ModelKod")).toString();
        s.modelUnvan = mt->value(r, QStringLiteral("ModelUnvan")).toString();
        s.stokKod = mt->value(r, QStringLiteral("StokKod")).toString();
        s.unvan = s.stokKod.isEmpty() ? QString() : Dm->GetStokKodUnvanList(s.stokKod);
        s.barkod = mt->value(r, QStringLiteral("BarkodNo")).toString();
        s.miktar = mt->value(r, QStringLiteral("Miktar")).toDouble();
        return s;
    }, m_program);
    if (tamam)
        accept();
}

void TFrmStokKartSecim_FromKart::BtnCikisClick()
{
    reject();
}

} // namespace talvo
