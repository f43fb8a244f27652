#pragma once
// The personnel list without its widgets: live and active persons with their account
// balances, the soft delete of a person whose balance is nil, the workbook.
#include "core/IleriBildirimler.h"
#include "platform/report/XlsxKitap.h"

#include <QString>
#include <vector>

namespace talvo {

struct PersonelListeSatiri {
    int Id = 0;
    QString Ad, Soyad, Cep, EvTel, KartTip, Gorev, OnMhsHesapNo;
    double Bakiye = 0, Maas = 0;
};

class PersonelListeService {
public:
    explicit PersonelListeService(TDm& dm) : m_dm(dm) {}

    std::vector<PersonelListeSatiri> yukle();
    // Debit minus credit of every voucher line of the account, whatever its voucher's state.
    double bakiye(const QString& hesapno);
    // A balance that is 0 at two decimals.
    static bool silinebilir(const PersonelListeSatiri& s);
    // Marks the person deleted; the account row stays. False when already gone.
    bool sil(int id);
    // Rows whose column (Ad or Soyad) contains `metin`, ignoring case.
    static std::vector<PersonelListeSatiri> suz(const std::vector<PersonelListeSatiri>& satirlar, bool soyad,
                                                const QString& metin);
    // The sheet: title in row 1, headings in row 3, one row per person from row 4 (no salary),
    // the balance total in G after the last row.
    static report::XlsxKitap kitap(const std::vector<PersonelListeSatiri>& satirlar);
    // "PersonelListe.xlsx" in `klasor` from every loaded row; returns the path written.
    static QString excel(const std::vector<PersonelListeSatiri>& satirlar, const QString& klasor);

private:
    TDm& m_dm;
};

} // namespace talvo
