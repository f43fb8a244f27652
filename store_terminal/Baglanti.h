#pragma once
// The connection form "BAĞLANTI": the company and period the terminal works on, from the
// companies database. Tamam hands the period database and the server to the data module
// and remembers the choice in Forms.ini [Baglanti], which the main program's login shares.
#include "core/IleriBildirimler.h"
#include "store_terminal/BaglantiService.h"
#include "store_terminal/Dm.h"

#include <QDialog>
#include <optional>

namespace kaspo {

class TFBaglanti : public QDialog {
    Q_OBJECT
public:
    // exeYolu: the program folder (db/db.ini). Opens the companies database at once; one
    // that does not open says "RO açılırken problem" and the form shows with empty lists.
    explicit TFBaglanti(const QString& exeYolu, QWidget* parent = nullptr);

    // Shows the form modally; nullopt when it was left through Çıkış.
    static std::optional<BaglantiSecimi> sor(const QString& exeYolu);

    QComboBox* cbFirma = nullptr;
    QComboBox* cbDonem = nullptr;
    QPushButton* cxButton1 = nullptr;   // "Tamam"
    QPushButton* cxButton2 = nullptr;   // "Çıkış"

    BaglantiService& servis() { return m_servis; }
    // What Tamam chose; nullopt before Tamam.
    const std::optional<BaglantiSecimi>& secim() const { return m_secim; }

    void cbFirmaPropertiesCloseUp();
    void cxButton1Click();
    void cxButton2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    // Puts `deger` into the list: the item whose value it is, else none.
    static void sec(QComboBox* cb, const QString& deger);
    static QString deger(const QComboBox* cb);
    static void doldur(QComboBox* cb, const QStringList& degerler);

    BaglantiService m_servis;
    std::optional<BaglantiSecimi> m_secim;
    bool m_gosterildi = false;
};

} // namespace kaspo
