-- Rows every new company database starts with. The company opening and the preference
-- screens read these keys one by one and stop at a missing one, so each must exist.

-- Counters start at 0: the first document of each kind gets number 1.
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('CariHareket', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('OnMhsFis', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('FaturaSistemNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SatisFaturasi', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('AlisFaturasi', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('NakilFaturasi', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('FasonFaturasi', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('EFaturaToken', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('BasMahsup', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SevkHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('MalGirisHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('UretimdenMalGirisHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('NakilHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('NakilFiyatliHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SarfHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('RezervHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SayimFisiHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('MagazaHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('Depo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SatinAlmaSiparisNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SatinAlmaSiparisTeklifNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SatisSiparisNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SatisSiparisTeklifNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('PerakendeHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('PerakendeKKIslemNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('MusteriKartNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KasaIslemNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('DovizCevirimHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('HavaleIslemNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KKIslemNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KKKartNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('BordroNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('M_BelgeNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('K_BelgeNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('SenetBordroNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('M_SenetBelgeNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('K_SenetBelgeNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('CekKarneNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('UretimEmriNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('DikimTalimatiHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KesimHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('IstasyonHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('FireHareketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('KaliteKontrol', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('Fasoncu', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('PlanGorev', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('IstekNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('TicketNo', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('ResourceId', 0, '');
INSERT INTO referanslar (tabloadi, referans, aciklama) VALUES ('ZHareketNo', 0, '');

-- System preferences. Whole-number keys hold integer text, so the opening converts them.
INSERT INTO sispar2 (nitelik, veri) VALUES ('COUNTRY_CODE', '869');
INSERT INTO sispar2 (nitelik, veri) VALUES ('COMPANY_CODE', '00001');
INSERT INTO sispar2 (nitelik, veri) VALUES ('BARCODE_TYPE', 'EAN13');
INSERT INTO sispar2 (nitelik, veri) VALUES ('DEFAULTKUR', 'SATISKUR');
INSERT INTO sispar2 (nitelik, veri) VALUES ('DEFAULTSATISKDVORAN', '20');
INSERT INTO sispar2 (nitelik, veri) VALUES ('DEFAULTALISKDVORAN', '20');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FinansKurTipi', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('ESKITARIHEKAYIT', '1');
INSERT INTO sispar2 (nitelik, veri) VALUES ('SIRALIMODELKOD', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FATURACINSI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KUMASMALIYET', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FLGCEKSADECEMUSTERIDENALINSIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FLGCEKSADECESATICIYAVERILSIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FLGSENETSADECEMUSTERIDENALINSIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FLGSENETSADECESATICIYAVERILSIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FLGFTRSADECEMUSTERIYEVERILSIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FLGFTRSADECESATICIDANALINSIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FATURATARIH', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('DEPOMEVCUT', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('SATISBIRIMFIYAT', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('ESKIYENIBAKIYE', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('ONMHSETKILENMESIN', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('NAKILONAY', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('EANSONBARKOD', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('SATISLISTEFIYAT', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('CARIEKSTREDEVIR', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FISCARIHESAP', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('SATISSERI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FINANSDRM', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('VARSAYILANTEVKIFAT', '1/10');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KRITIKUYARIYUZDESI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KRITIKYUZDE', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('MTSEC', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KURYOLU', 'https://www.tcmb.gov.tr/kurlar/');
INSERT INTO sispar2 (nitelik, veri) VALUES ('EFATURAGORUNTULEME', '');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KURSIRKET', 'TCMB');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KURSAAT', '1');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KAREKODDEGER', '');
INSERT INTO sispar2 (nitelik, veri) VALUES ('KAREKODSECENEK', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('MODELASORTI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('HESAPMASK', '###.##.#####;1;_');
INSERT INTO sispar2 (nitelik, veri) VALUES ('ASORTIBARKODTAKIBI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('MODELRESIMTAKIBI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('YARIMAMULTAKIBI', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('FIRMAADI', 'DEMO');
INSERT INTO sispar2 (nitelik, veri) VALUES ('VARSAYILANMUSTERI', '');
INSERT INTO sispar2 (nitelik, veri) VALUES ('VARSAYILANPB', '0');
INSERT INTO sispar2 (nitelik, veri) VALUES ('SERIADET', '1');
INSERT INTO sispar2 (nitelik, veri) VALUES ('VARSAYILANULKE', 'TÜRKİYE');

-- Stock preferences. DEFAULTSATISVADESI '0' is a free term of 0 days.
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGALISSIPARIS', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGOZELICMAL', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGSATISSIPARIS', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGSTOKEKSIGENEL', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGPARTIEKSIGENEL', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGBARKODEKSIGENEL', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGSTOKEKSIDEPO', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGPARTIEKSIDEPO', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGBARKODEKSIDEPO', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('SKMKKodStil', 'NUMARA');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('MetaKartKurTipi', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('MetaHareketRaporKurTipi', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGENTEGREGUN', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('FLGURETIMSARF', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('SSSFaturaBFSabitle', '0');
INSERT INTO sss_pr_tercihler (nitelik, veri) VALUES ('DEFAULTSATISVADESI', '0');

-- Root accounts of the uniform chart of accounts. Pickers list the accounts under each prefix.
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('ALIS', '153');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('ALIS IADE', '153');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('ALIS ISKONTO', '153');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('ALIS KDV', '191');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('BANKA', '102');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('CEK DUZ PORTFOY', '101.01');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('CEK CIRO', '101.02');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('CEK KARSILIKSIZ', '128.01');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('CEK KAYNAK', '103');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('CEK TEMINAT', '101.03');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('DEMIRBASLAR', '255');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('GENEL KAYNAK', '500');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('KASA', '100');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('KK PORTFOY', '108');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('ORTAKLAR', '131');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('PERSONELODEME', '335');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SATIS', '600');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SATIS IADE', '610');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SATIS ISKONTO', '611');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SATIS KDV', '391');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SENET DUZ PORTFOY', '121.01');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SENET KARSILIKSIZ', '128.02');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SENET KAYNAK', '321');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('SENET TEMINAT', '121.03');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('KREDILER', '300');
INSERT INTO om_pr_rooter (nitelik, veri) VALUES ('TRANSFER', '102');

-- VAT accounts: calculated VAT (391) for sales and their returns, deductible VAT (191)
-- for purchases and their returns, one sub-account per rate.
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SF1', '391.01.00001');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SF8', '391.01.00008');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SF10', '391.01.00010');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SF18', '391.01.00018');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SF20', '391.01.00020');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SI1', '391.02.00001');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SI8', '391.02.00008');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SI10', '391.02.00010');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SI18', '391.02.00018');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('SI20', '391.02.00020');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AF1', '191.01.00001');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AF8', '191.01.00008');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AF10', '191.01.00010');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AF18', '191.01.00018');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AF20', '191.01.00020');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AI1', '191.02.00001');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AI8', '191.02.00008');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AI10', '191.02.00010');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AI18', '191.02.00018');
INSERT INTO om_pr_kdvrooter (nitelik, veri) VALUES ('AI20', '191.02.00020');

INSERT INTO model_performans (sira, baslik, nitelik, veri) VALUES (1, 'BASARILI', 'KARLILIK LIMITI (ORAN)', 50);
INSERT INTO model_performans (sira, baslik, nitelik, veri) VALUES (2, 'BASARILI', 'HIZLILIK SURESI (GUN)', 30);
INSERT INTO model_performans (sira, baslik, nitelik, veri) VALUES (3, 'BASARILI', 'SATIS LIMITI (RPT)', 3);
INSERT INTO model_performans (sira, baslik, nitelik, veri) VALUES (4, 'STANDART', 'KARLILIK LIMITI (ORAN)', 20);
INSERT INTO model_performans (sira, baslik, nitelik, veri) VALUES (5, 'BASARISIZ', 'KARLILIK LIMITI (ORAN)', 5);
INSERT INTO model_performans (sira, baslik, nitelik, veri) VALUES (6, 'BASARISIZ', 'SATIS LIMITI (ORAN)', 50);

-- TL comes first: position 0 of the currency list is the base currency.
INSERT INTO parabirimleri (parabirimi, sirano, sabitdeger) VALUES ('TL', 1, 1);
INSERT INTO parabirimleri (parabirimi, sirano, sabitdeger) VALUES ('USD', 2, 0);
INSERT INTO parabirimleri (parabirimi, sirano, sabitdeger) VALUES ('EUR', 3, 0);
INSERT INTO parabirimleri (parabirimi, sirano, sabitdeger) VALUES ('GBP', 4, 0);

-- The user information screen only updates these rows.
INSERT INTO ayarlar (ayar, deger) VALUES ('sms.kno', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('sms.kadi', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('sms.ksifre', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('sms.baslik', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('sms.iptallink', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('web.host', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('web.username', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('web.password', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('web.vtname', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('web.vtpassword', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('ds.sunucu', '');
INSERT INTO ayarlar (ayar, deger) VALUES ('ds.aktif', '0');

-- The company row is keyed by COMPANY_CODE above.
INSERT INTO firma (firmakodu, firmaadi, firmaunvan, firmaunvan2, firmadonem, firmaadres1, firmaadres2,
  firmasemt, firmail, firmaulke, firmatelno, firmafaxno, firmaemail, firmaweb, firmavergino,
  firmavergidairesi, firmaefaturaid, firmaefaturaresim, firmaefaturaimg)
VALUES ('00001', 'DEMO', 'DEMO', '', '', '', '', '', '', 'TÜRKİYE', '', '', '', '', '', '', '', '', '');

INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Kaydet', 'Kaydet', 'Save', 'Enregistrer');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Vazgeç', 'Vazgeç', 'Cancel', 'Annuler');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Çıkış', 'Çıkış', 'Exit', 'Quitter');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Ekle', 'Ekle', 'Add', 'Ajouter');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Sil', 'Sil', 'Delete', 'Supprimer');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Değiştir', 'Değiştir', 'Change', 'Modifier');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Tarih', 'Tarih', 'Date', 'Date');
INSERT INTO sys_kr_language (kelime, tr, eng, fra) VALUES ('Açıklama', 'Açıklama', 'Description', 'Description');
