/*
 * Shows the price lists a condition text admits and hands the caller the number and currency of
 * the one picked. Showing the form resets the choice, restores the date filter's box and loads the
 * rows; toggling the box loads them again, and a row change copies the row's number into ListeNo.
 * Confirming sets m_secildi before closing, and closing without that flag puts ListeNo back to 0.
 * The caller reads ListeNo and EdtPb afterwards and can ask fiyatSatiri for a product's line in
 * the chosen list.
 */
#include "products/FiyatListesiSecim.h"

#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo {

namespace {
// Section and key under which the box is stored; the toggle handler writes them and FormShow reads
// them back, so both must use the same pair.
const QString kTarihBolum = QStringLiteral("FiyatListesiSecimSui");
const QString kTarihAnahtar = QStringLiteral("chb_TarihFiltre");
} // namespace

TFrmFiyatListesiSecim::TFrmFiyatListesiSecim(DbConnection& db, QWidget* parent)
    : TFBaseForm(parent), bugun(QDate::currentDate()), m_db(db)
{
    setObjectName(QStringLiteral("FrmFiyatListesiSecim"));
    setWindowTitle(QStringLiteral("Fiyat Listesi Secim"));

    BasFiyatListe = new MemTable(this);
    BasFiyatListe->addField(QStringLiteral("ListeNo"));
    BasFiyatListe->addField(QStringLiteral("Aciklama"));
    BasFiyatListe->addField(QStringLiteral("BasTarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    BasFiyatListe->addField(QStringLiteral("BitTarih"), QMetaType(QMetaType::QDateTime), QStringLiteral("dd.mm.yyyy"));
    BasFiyatListe->addField(QStringLiteral("ParaBirimi"));

    auto* v = new QVBoxLayout(cxGroupBox1);
    chb_TarihFiltre = new QCheckBox(QStringLiteral("Tarih Süzgeci Aktif"), cxGroupBox1);
    chb_TarihFiltre->setObjectName(QStringLiteral("chb_TarihFiltre"));
    v->addWidget(chb_TarihFiltre);

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->setTable(BasFiyatListe);
    dbgTV->addColumn(QStringLiteral("dbgTVListeNo"), QStringLiteral("ListeNo"), QStringLiteral("ListeNo"), 70);
    dbgTV->addColumn(QStringLiteral("dbgTVAciklama"), QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 200);
    dbgTV->addColumn(QStringLiteral("dbgTVBasTarih"), QStringLiteral("BasTarih"), QStringLiteral("Baş.Tarih"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVBitTarih"), QStringLiteral("BitTarih"), QStringLiteral("Bit.Tarih"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVParaBirimi"), QStringLiteral("ParaBirimi"), QStringLiteral("ParaBirimi"), 60)
        ->setVisible(false);
    v->addWidget(dbgTV, 1);

    auto* iskonto = new QFormLayout;
    const auto spin = [this, iskonto](const char* ad, const QString& etiket) {
        auto* s = new QDoubleSpinBox(cxGroupBox1);
        s->setObjectName(QString::fromLatin1(ad));
        s->setRange(0, 100);
        s->setDecimals(2);
        iskonto->addRow(etiket, s);
        return s;
    };
    ed_IskontoOran = spin("ed_IskontoOran", QStringLiteral("İskonto 1 %"));
    ed_IskontoOran2 = spin("ed_IskontoOran2", QStringLiteral("İskonto 2 %"));
    ed_IskontoOran3 = spin("ed_IskontoOran3", QStringLiteral("İskonto 3 %"));
    ed_IskontoOran4 = spin("ed_IskontoOran4", QStringLiteral("İskonto 4 %"));
    v->addLayout(iskonto);

    // Hidden label that serves as an output value: BtnYazdirClick puts the currency of the chosen
    // list here.
    EdtPb = new QLabel(cxGroupBox1);
    EdtPb->setObjectName(QStringLiteral("EdtPb"));
    EdtPb->hide();
    auto* dugmeler = new QHBoxLayout;
    BtnYazdir = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    BtnYazdir->setObjectName(QStringLiteral("BtnYazdir"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    dugmeler->addWidget(EdtPb);
    dugmeler->addStretch();
    dugmeler->addWidget(BtnYazdir);
    dugmeler->addWidget(BtnCikis);
    v->addLayout(dugmeler);

    connectGuarded(chb_TarihFiltre, &QCheckBox::toggled, this, [this](bool acik) {
        if (!tarihFiltreIni.isEmpty())
            IniFile(tarihFiltreIni).writeString(kTarihBolum, kTarihAnahtar, acik ? QStringLiteral("1") : QStringLiteral("0"));
        ListeOku();
    });
    connectGuarded(BtnYazdir, &QPushButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    connectGuarded(dbgTV, &GridView::currentRowChanged, this, [this] { satirDegisti(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this] { BtnYazdirClick(); });
}

void TFrmFiyatListesiSecim::FormShow()
{
    TFBaseForm::FormShow();
    // The form may be shown more than once, so the previous choice must not survive into this run.
    ListeNo = 0;
    m_secildi = false;
    {
        // Without the blocker, a changed box would fire toggled, write the value just read back to
        // the ini file and load the lists one extra time.
        const QSignalBlocker b(chb_TarihFiltre);
        chb_TarihFiltre->setChecked(!tarihFiltreIni.isEmpty() &&
                                    IniFile(tarihFiltreIni).readString(kTarihBolum, kTarihAnahtar).trimmed() ==
                                        QLatin1String("1"));
    }
    ListeOku();
}

// Rebuilds the rows from the conditions in force and selects the first one, which also sets
// ListeNo. The query sorts by the number cast back to integer, since as text 10 would come before
// 9.
void TFrmFiyatListesiSecim::ListeOku()
{
    QStringList kosul;
    // The brackets keep an "or" inside the caller's condition from reaching past the "and" that
    // joins the date test.
    if (!fiyatlisteno.trimmed().isEmpty())
        kosul << QLatin1Char('(') + fiyatlisteno + QLatin1Char(')');
    // Both end dates count as valid days. A list with a NULL start or end drops out, as the
    // comparison is then not true.
    if (chb_TarihFiltre->isChecked())
        kosul << QStringLiteral("bastarih <= :bugun and bittarih >= :bugun");
    // the rights condition compares list numbers with texts (an empty card stands for "no
    // list"), so the number is offered to it as text
    const QString sql = QStringLiteral("select listeno, aciklama, bastarih, bittarih, parabirimi from (select "
                                       "cast(listeno as varchar(20)) as listeno, aciklama, bastarih, bittarih, "
                                       "parabirimi from sss_pr_basfiyatliste)")
        + (kosul.isEmpty() ? QString() : QStringLiteral(" where ") + kosul.join(QStringLiteral(" and ")))
        + QStringLiteral(" order by cast(listeno as integer)");
    // The view is detached while the rows are replaced, so it does not work on a half filled
    // table.
    dbgTV->setTable(nullptr);
    BasFiyatListe->clear();
    // a list that cannot be read offers nothing; the caller then prices nothing
    try {
        SqlQuery q = m_db.query(sql);
        if (chb_TarihFiltre->isChecked())
            q.bind(QStringLiteral("bugun"), bugun);
        q.exec();
        while (q.next())
            BasFiyatListe->appendRow({q.value(0).toString(), q.value(1).toString(), q.value(2).toDateTime(),
                                      q.value(3).toDateTime(), q.value(4).toString()});
    } catch (const Error&) {
        // Rows read before the failure go too, so a partial list is not offered.
        BasFiyatListe->clear();
    }
    dbgTV->setTable(BasFiyatListe);
    if (BasFiyatListe->rowCount() > 0)
        dbgTV->setCurrentRow(0);
    // Called directly so that ListeNo drops to 0 when no row came back.
    satirDegisti();
}

void TFrmFiyatListesiSecim::satirDegisti()
{
    const int r = dbgTV->currentRow();
    ListeNo = r >= 0 ? BasFiyatListe->value(r, QStringLiteral("ListeNo")).toInt() : 0;
}

void TFrmFiyatListesiSecim::BtnYazdirClick()
{
    // Takes the row again at the moment of confirming. With no row the dialog still closes as
    // accepted, with ListeNo 0 and an empty currency.
    satirDegisti();
    const int r = dbgTV->currentRow();
    EdtPb->setText(r >= 0 ? BasFiyatListe->value(r, QStringLiteral("ParaBirimi")).toString() : QString());
    m_secildi = true;
    accept();
}

void TFrmFiyatListesiSecim::BtnCikisClick()
{
    ListeNo = 0;
    reject();
}

void TFrmFiyatListesiSecim::done(int r)
{
    // the close box and Esc are no choice
    if (!m_secildi)
        ListeNo = 0;
    TFBaseForm::done(r);
}

QVariantMap TFrmFiyatListesiSecim::fiyatSatiri(const QString& stokKod)
{
    QVariantMap r;
    if (ListeNo == 0 || slcFiyatListe.isEmpty())
        return r;
    SqlQuery q = m_db.query(slcFiyatListe);
    q.bind(QStringLiteral("ListeNo"), ListeNo).bind(QStringLiteral("StokKod"), stokKod).exec();
    if (q.next()) {
        const QStringList ad = q.columnNames();
        // Keys are lower case whatever case the driver reports, so a caller looks up tl2, not TL2.
        for (int i = 0; i < ad.size(); ++i)
            r.insert(ad.at(i).toLower(), q.value(i));
    }
    return r;
}

} // namespace talvo
