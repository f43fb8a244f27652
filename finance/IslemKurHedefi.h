#pragma once
// The rates a document converts with (TL per one USD, EUR and GBP). Every screen that opens
// the rate dialog holds them through this base and hands itself to the dialog, which writes
// the user's rates into it; no screen reaches another through a global form variable.
namespace talvo {

class IslemKurHedefi {
public:
    virtual ~IslemKurHedefi() = default;

    double IslemKurUsd = 0;
    double IslemKurEur = 0;
    double IslemKurGbp = 0;

    void islemKurlari(double& usd, double& eur, double& gbp) const
    {
        usd = IslemKurUsd;
        eur = IslemKurEur;
        gbp = IslemKurGbp;
    }
    void islemKurlariniYaz(double usd, double eur, double gbp)
    {
        IslemKurUsd = usd;
        IslemKurEur = eur;
        IslemKurGbp = gbp;
    }
};

} // namespace talvo
