#pragma once
// What the two preference screens share: their keys as one table each (key, control, value
// form, loading and saving position, session value), the key/value and routing tables, the
// fixed-rate entry and the window place kept in Forms.ini.
#include "core/IleriBildirimler.h"

#include <QGroupBox>
#include <QHash>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace talvo {

// How a key's text and its control meet.
enum class TercihBicimi {
    Bayrak,      // check box: "1" ticks it, anything else leaves it clear; saved "1"/"0"
    Pozisyon,    // list or radio group: whole-number position (a bad text is a conversion error)
    ListeMetni,  // fixed list: the entry equal to the text, none when no entry is
    Metin,       // edit or editable list: the text as it stands
    Sayi,        // number box: read tolerantly, shown and saved in the session format
    Vade,        // DEFAULTSATISVADESI: method list and days box
};

using OturumDegeri = std::variant<std::monostate, int TDm::*, QString TDm::*, double TDm::*>;

struct TercihAnahtari {
    const char* anahtar;
    const char* kontrol;   // objectName of the control
    TercihBicimi bicim;
    int yukleme;           // position in the loading order
    int kayit;             // position in the saving order
    OturumDegeri oturum;   // the data module's value the save sets, none for monostate
};

// The keys ordered by their loading or saving position.
std::vector<const TercihAnahtari*> yuklemeSirasi(const std::vector<TercihAnahtari>& tablo);
std::vector<const TercihAnahtari*> kayitSirasi(const std::vector<TercihAnahtari>& tablo);

// A radio group that knows its chosen position (-1 for none).
class TercihRadyo : public QGroupBox {
    Q_OBJECT
public:
    TercihRadyo(const QString& name, const QString& title, const QStringList& items, QWidget* parent);
    int itemIndex() const;
    void setItemIndex(int index);

private:
    QButtonGroup* m_group;
};

// Controls ↔ stored texts.
class TercihKontrolleri {
public:
    explicit TercihKontrolleri(QWidget* form) : m_form(form) {}
    // Puts a stored value into the key's control; throws ConvertError for a bad position.
    void yaz(const TercihAnahtari& a, const QString& deger) const;
    // The text the key is saved with; throws ConvertError for a number that does not read.
    QString oku(const TercihAnahtari& a) const;
    // The conversions the session value needs, without setting it (inside a save's
    // transaction, so a bad text rolls the save back); throws ConvertError.
    void dogrula(const TercihAnahtari& a, const QString& kayitli) const;
    // The value for the data module (position, flag, text or number).
    void oturumaYaz(TDm& dm, const TercihAnahtari& a, const QString& kayitli) const;
    QWidget* kontrol(const TercihAnahtari& a) const;

private:
    QWidget* m_form;
};

// Reading and writing a key/value table (sispar2, sss_pr_tercihler) and a routing table
// (om_pr_rooter, om_pr_kdvrooter, sss_pr_rooter); table names come only from our own code.
class TercihService {
public:
    explicit TercihService(TDm& dm) : m_dm(dm) {}
    // Every key with its value.
    QHash<QString, QString> anahtarlar(const QString& tablo);
    // The fields of a routing table in memory: Nitelik, Veri and the loaded VeriEski.
    static void yonlendirmeAlanlari(MemTable& mt);
    // The routing rows into mt.
    void yonlendirmeOku(const QString& tablo, MemTable& mt);
    // Inside the caller's write transaction: one key's value (a key without a row changes nothing).
    void anahtarYaz(const QString& tablo, const QString& anahtar, const QString& deger);
    // Inside the caller's write transaction: the routing rows whose Veri was changed.
    void yonlendirmeYaz(const QString& tablo, const MemTable& mt);
    // Fixed rates of USD, EUR and GBP in one transaction of their own.
    void sabitKurYaz(double usd, double eur, double gbp);

private:
    TDm& m_dm;
};

// "Sabit Kur" needs the fixed USD and EUR rates (GBP is not tested).
bool sabitKurTanimli(const TDm& dm);
QString sabitKurYokMesaji();

// "SABİT KUR TANIMLA" of both screens: the rate dialog preset with the session's fixed rates,
// then the three rates written at once. A failed write shows "Kayıt Tamamlanamadı!" and puts
// the session's rates back.
void sabitKurTanimla(QWidget* parent);

// The window's Top and Left in Forms.ini; a missing or bad entry is ignored.
void formsIniYerOku(QWidget* w, const QString& section);
void formsIniYerYaz(QWidget* w, const QString& section);

} // namespace talvo
