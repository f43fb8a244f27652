/*
 * Adapts the shared bulk price dialog to the terminal and adds the dialog that asks for a discount
 * rate. Prices are edited in the dialog's own table mt and go back to the document only through
 * BtnOkClick. The discount dialog reports its outcome through the shared flag m_dm.AraOk, which
 * its FormShow clears and its confirm button sets, so the flag has to be read right after the
 * dialog closes.
 */
#include "store_terminal/TFG.h"

#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatisTFG.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

namespace kaspo {

namespace {
const QString kTerminalTFG = QStringLiteral("TerminalTFG");
} // namespace

TFTFG::TFTFG(TDm& dm, talvo::DocumentLines& doc, QWidget* parent) : talvo::TFTFG(doc, parent), m_dm(dm)
{
    BtnSag->setObjectName(QStringLiteral("BtnIskonto"));
    pmSag->setObjectName(QStringLiteral("pm"));
    // clear() also deletes the actions the menu owns, so the inherited action pointers are given
    // new actions directly below, before anything can use the old ones.
    pmSag->clear();
    EskiFiyatlar1 = pmSag->addAction(QStringLiteral("Eski Fiyatlar"));
    EskiFiyatlar1->setObjectName(QStringLiteral("EskiFiyatlar1"));
    IskontoYap1 = pmSag->addMenu(QStringLiteral("İskonto Yap"));
    IskontoYap1->setObjectName(QStringLiteral("IskontoYap1"));
    mrnler1 = IskontoYap1->addAction(QStringLiteral("Hepsi"));
    mrnler1->setObjectName(QStringLiteral("Hepsi1"));
    Seilirn1 = IskontoYap1->addAction(QStringLiteral("Seçili"));
    Seilirn1->setObjectName(QStringLiteral("Seili1"));
    talvo::connectGuarded(EskiFiyatlar1, &QAction::triggered, this, [this] { EskiFiyatlar1Click(); });
    talvo::connectGuarded(mrnler1, &QAction::triggered, this, [this] { IskontoYap(true); });
    talvo::connectGuarded(Seilirn1, &QAction::triggered, this, [this] { IskontoYap(false); });
}

void TFTFG::FormShow()
{
    // the terminal's layouts: GridTerminal<user>.ini; no window place of its own
    m_dm.LoadGrid(QString(), kTerminalTFG, this, dbgTV);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Done after LoadGrid, so that the setting has the last word on the list price column whatever
    // the layout brought. A grid without that column is accepted.
    if (talvo::GridColumn* lf = dbgTV->columnByName(QStringLiteral("dbgTVListeFiyat")))
        lf->setReadOnly(m_dm.SatisListeFiyat == 1);
    if (mt->rowCount() > 0)
        dbgTV->setCurrentRow(0);
}

void TFTFG::FormClose()
{
    m_dm.SaveGrid(QString(), kTerminalTFG, dbgTV);
}

void TFTFG::BtnSagClick()
{
    // popup takes screen coordinates, so the menu opens near the top left corner of the screen and
    // not beside the button.
    pmSag->popup(QPoint(10, 70));
}

void TFTFG::BtnOkClick()
{
    // A row the grid refuses keeps the dialog open, and nothing is written back to the document.
    if (!dbgTV->postRow())
        return;
    tfgGeriYaz(m_dm, tfgTuru(Tip), m_doc, *mt);
    accept();
}

void TFTFG::IskontoYap(bool tumu)
{
    if (!dbgTV->postRow())
        return;
    // Taken after the post, so that the discount goes to the row that is current once the entry is
    // finished.
    const int cur = dbgTV->currentRow();
    if (mt->rowCount() == 0 || (!tumu && cur < 0))
        return;
    double oran = 0;
    {
        // Both "ÇIKIŞ" and the window's close box leave AraOk false, so the prices stay untouched.
        // The rate is copied out because the dialog is destroyed at the end of this block.
        TFDlgSatisIskonto d(m_dm, this);
        talvo::nitelik::modalGoster(&d);
        if (!m_dm.AraOk)
            return;
        oran = d.IskontoOran;
    }
    if (tumu) {
        for (int i = 0; i < mt->rowCount(); ++i)
            tfgIskonto(*mt, i, oran);
    } else {
        tfgIskonto(*mt, cur, oran);
    }
}

std::optional<double> TFTFG::eskiFiyat(const QString& modelKod)
{
    // The kind, account and currency of the document narrow the old prices offered; without a
    // value the price is left to the caller.
    return eskiFiyatSec(modelEskiFiyatlari(m_dm, tfgTuru(Tip), modelKod, CariNo, ParaBirimi), this);
}

double kullaniciIskontoSiniri(TDm& dm)
{
    talvo::SqlQuery q =
        dm.DbBaglanti.query(QStringLiteral("select iskontooran from kullanici where kullaniciadi = :ad"));
    q.bind(QStringLiteral("ad"), dm.glbKullaniciAdi).exec();
    // The first row decides here, while SifreGirisService::iskontoOrani takes the last. A NULL
    // reads as 0, which allows no discount.
    return q.next() ? q.value(0).toDouble() : 0;
}

TFDlgSatisIskonto::TFDlgSatisIskonto(TDm& dm, QWidget* parent) : talvo::TFBaseForm(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FDlgSatisIskonto"));
    setWindowTitle(QStringLiteral("İskonto Yap"));
    auto* v = new QVBoxLayout(cxGroupBox1);
    auto* satir = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("IskontoOran : "), cxGroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    EdtIskonto = new QLineEdit(cxGroupBox1);
    EdtIskonto->setObjectName(QStringLiteral("EdtIskonto"));
    EdtIskonto->setAlignment(Qt::AlignRight);
    satir->addWidget(Label1);
    satir->addWidget(EdtIskonto, 1);
    v->addLayout(satir);
    auto* dugmeler = new QHBoxLayout;
    cxButton1 = new QPushButton(QStringLiteral("TAMAM"), cxGroupBox1);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    dugmeler->addStretch();
    dugmeler->addWidget(cxButton1);
    dugmeler->addWidget(cxButton2);
    v->addLayout(dugmeler);
    talvo::connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    // "ÇIKIŞ" applies nothing
    talvo::connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { reject(); });
}

void TFDlgSatisIskonto::FormShow()
{
    talvo::TFBaseForm::FormShow();
    EdtIskonto->setText(QStringLiteral("0"));
    // Cleared at each showing, since another dialog may have left the shared flag true.
    m_dm.AraOk = false;
}

void TFDlgSatisIskonto::cxButton1Click()
{
    // a text test, character by character: "100" and "12.5" pass, "991" and "-5" do not
    const QString t = EdtIskonto->text();
    if (t.compare(QLatin1String("99")) > 0 || t.compare(QLatin1String("0")) < 0) {
        talvo::Dialogs::showMessage(QStringLiteral("İskonto Oranı Geçersiz"));
        EdtIskonto->setText(QStringLiteral("0"));
    }
    const double sinir = kullaniciIskontoSiniri(m_dm);
    // "1a" passes the text test and ends here with the conversion error; the dialog stays
    if (talvo::fmt::strToFloat(EdtIskonto->text()) > sinir) {
        talvo::Dialogs::showMessage(QStringLiteral("Girilen iskonto değeri : ") + EdtIskonto->text() +
                                    QStringLiteral(" geçersiz.Yapabileceğiniz max. iskonto oranı : ") +
                                    talvo::fmt::floatToStr(sinir));
        // The lowered rate is applied by the same click: with a limit of 10, an entry of 15 shows
        // the message and closes with 10.
        EdtIskonto->setText(talvo::fmt::floatToStr(sinir));
    }
    // The text is read again because the tests above may have replaced it.
    IskontoOran = talvo::fmt::strToFloat(EdtIskonto->text());
    m_dm.AraOk = true;
    accept();
}

} // namespace kaspo
