/*
 * Lets the user pick a company and a period and turns the pair into a database path and a server.
 * The constructor builds the widgets and opens the companies database through m_servis; the first
 * showing fills the lists and restores the choice kept in the ini file. Picking a company narrows
 * the periods to its own. Tamam checks both lists, stores the result in m_secim and writes the
 * choice back, so sor() only has to run the form and hand out m_secim.
 */
#include "store_terminal/Baglanti.h"

#include "core/GirisBellegi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "store_terminal/Tema.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>

namespace kaspo {

namespace {

const QString kBaglanti = QStringLiteral("Baglanti");

} // namespace

TFBaglanti::TFBaglanti(const QString& exeYolu, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_servis(exeYolu)
{
    setObjectName(QStringLiteral("FBaglanti"));
    setWindowTitle(QStringLiteral("BAĞLANTI"));
    auto* grid = new QGridLayout(this);
    const auto etiket = [&](const QString& yazi, int satir) {
        auto* l = new QLabel(yazi, this);
        grid->addWidget(l, satir, 0);
        return l;
    };
    const auto liste = [&](const char* ad, int satir) {
        auto* cb = new QComboBox(this);
        cb->setObjectName(QString::fromLatin1(ad));
        cb->setEditable(false);
        cb->setMinimumWidth(220);
        grid->addWidget(cb, satir, 1, 1, 2);
        return cb;
    };
    etiket(QStringLiteral("Firma        :"), 0)->setObjectName(QStringLiteral("LblFirma"));
    cbFirma = liste("cbFirma", 0);
    etiket(QStringLiteral("Dönem              :"), 1)->setObjectName(QStringLiteral("LblDonem"));
    cbDonem = liste("cbDonem", 1);
    cxButton1 = new QPushButton(QStringLiteral("Tamam"), this);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    cxButton2 = new QPushButton(QStringLiteral("Çıkış"), this);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    // Without this the button would become the default while focused, and Enter would leave the
    // form instead of confirming.
    cxButton2->setAutoDefault(false);
    cxButton1->setDefault(true);
    grid->addWidget(cxButton1, 2, 1);
    grid->addWidget(cxButton2, 2, 2);
    temaUygula(this, kIlkTema);

    // activated comes only from the user's own pick, not from setCurrentIndex(), so FormShow() has
    // to call the handler itself after restoring the company.
    talvo::connectGuarded(cbFirma, &QComboBox::activated, this, [this] { cbFirmaPropertiesCloseUp(); });
    talvo::connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    talvo::connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    talvo::guarded([this] { FormCreate(); });
}

std::optional<BaglantiSecimi> TFBaglanti::sor(const QString& exeYolu)
{
    // The result of exec() is not needed: m_secim is filled only by Tamam, so closing the dialog
    // in another way also gives nullopt. The return copies it before the form is destroyed.
    TFBaglanti f(exeYolu);
    f.exec();
    return f.secim();
}

void TFBaglanti::FormCreate()
{
    // bul() must come first, because ac() opens with the path and server it sets.
    m_servis.bul();
    try {
        m_servis.ac();
    } catch (const talvo::DbError&) {
        talvo::Dialogs::showMessage(QStringLiteral("RO açılırken problem"));
    }
}

void TFBaglanti::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window. Together with the flag this keeps a later showing from refilling the lists over the
    // user's choice.
    if (!m_gosterildi && !e->spontaneous()) {
        m_gosterildi = true;
        talvo::guarded([this] { FormShow(); });
    }
}

// Item 0 is blank in text and data and stands for "nothing chosen"; sec() relies on that position.
// Capitals follow Turkish rules, so "izmir" shows as "İZMİR" while its data stays "izmir".
void TFBaglanti::doldur(QComboBox* cb, const QStringList& degerler)
{
    // shown in capitals; the value as the companies database holds it goes on
    static const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    cb->clear();
    cb->addItem(QString(), QString());
    for (const QString& d : degerler)
        cb->addItem(turkce.toUpper(d), d);
}

// Both the blank item and a list without a current item read as an empty string, so callers need
// one test.
QString TFBaglanti::deger(const QComboBox* cb)
{
    return cb->currentData().toString();
}

void TFBaglanti::sec(QComboBox* cb, const QString& deger)
{
    // An unknown value gives -1, which leaves the list without a current item instead of keeping
    // the old one.
    const int i = cb->findData(deger);
    cb->setCurrentIndex(deger.isEmpty() ? 0 : i);
}

void TFBaglanti::FormShow()
{
    QStringList firmalar, donemler;
    if (m_servis.DbBaglanti.isOpen()) {
        for (const auto& [firma, donem] : m_servis.firmaDonemleri()) {
            // a company with several periods is offered once
            if (!firmalar.contains(firma))
                firmalar << firma;
            donemler << donem;
        }
    }
    doldur(cbFirma, firmalar);
    doldur(cbDonem, donemler);
    const talvo::IniFile ini(talvo::GirisBellegi::formsIni());
    sec(cbFirma, ini.readString(kBaglanti, QStringLiteral("Firma")));
    // Runs between the two restores, so that the remembered period is looked up among the periods
    // of the remembered company.
    cbFirmaPropertiesCloseUp();
    sec(cbDonem, ini.readString(kBaglanti, QStringLiteral("Donem")));
}

void TFBaglanti::cbFirmaPropertiesCloseUp()
{
    const QString firma = deger(cbFirma);
    if (!m_servis.DbBaglanti.isOpen() || firma.isEmpty())
        return;
    // a failing read keeps the periods listed so far
    try {
        // Read before the refill clears it. With 2023 chosen, a company that also has 2023 keeps
        // it; one with only 2024 ends with no period selected.
        const QString onceki = deger(cbDonem);
        // donemler() finishes before doldur() clears anything, which is why a throw leaves the old
        // list whole.
        doldur(cbDonem, m_servis.donemler(firma));
        sec(cbDonem, onceki);
    } catch (const talvo::Error&) {
    }
}

void TFBaglanti::cxButton1Click()
{
    const QString firma = deger(cbFirma);
    const QString donem = deger(cbDonem);
    if (firma.isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Firma Alanı Boş Olamaz!"));
        cbFirma->setFocus();
        return;
    }
    if (donem.isEmpty()) {
        talvo::Dialogs::showMessage(QStringLiteral("Dönem Alanı Boş Olamaz"));
        cbDonem->setFocus();
        return;
    }
    BaglantiSecimi s;
    s.DbYolu = m_servis.donemYolu(m_servis.veritabani(firma, donem));
    s.Sunucu = m_servis.Sunucu;
    m_secim = s;
    FormClose();
    accept();
}

void TFBaglanti::cxButton2Click()
{
    m_secim.reset();
    reject();
}

// Reached only through Tamam, so Çıkış leaves the remembered choice alone. It writes the item
// data, not the capitals shown, because sec() searches by data next time.
void TFBaglanti::FormClose()
{
    talvo::IniFile ini(talvo::GirisBellegi::formsIni());
    ini.writeString(kBaglanti, QStringLiteral("Firma"), deger(cbFirma));
    ini.writeString(kBaglanti, QStringLiteral("Donem"), deger(cbDonem));
}

} // namespace kaspo
