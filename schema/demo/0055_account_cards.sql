-- The demo accounts as full cards: contact, addresses, limits and payment data, their
-- sub-accounts in the chart of accounts, a second customer, the cities and representatives
-- the card offers, and a few customer-relations rows.

UPDATE OR INSERT INTO sss_kr_ulketanim (id, adi, unvan) VALUES (1, 'Türkiye', 'TÜRKİYE') MATCHING (id);
UPDATE OR INSERT INTO sss_kr_ulketanim (id, adi, unvan) VALUES (2, 'Almanya', 'ALMANYA') MATCHING (id);
UPDATE OR INSERT INTO sss_kr_iltanim (id, adi, plaka) VALUES (6, 'Ankara', 6) MATCHING (id);
UPDATE OR INSERT INTO sss_kr_iltanim (id, adi, plaka) VALUES (34, 'İstanbul', 34) MATCHING (id);
UPDATE OR INSERT INTO sss_kr_iltanim (id, adi, plaka) VALUES (35, 'İzmir', 35) MATCHING (id);
UPDATE OR INSERT INTO om_kr_musteritemsilci (id, unvan) VALUES (1, 'Deniz Aksoy') MATCHING (id);
UPDATE OR INSERT INTO om_kr_musteritemsilci (id, unvan) VALUES (2, 'Murat Kaya') MATCHING (id);

UPDATE om_kr_mskart SET mstip = 'KUM', yetkili = 'Selin Ergün', telno = '0232 462 10 10', faxno = '0232 462 10 11',
    email = 'satis@egeorme.com.tr', cep = '0532 411 22 33', cepno = '0532 411 22 33', adres = 'Kemalpaşa OSB 12. Sokak No: 4',
    semt = 'Kemalpaşa', teslimatadres = 'Kemalpaşa OSB 12. Sokak No: 4', teslimatsemt = 'Kemalpaşa', teslimatil = 'İzmir',
    teslimatulke = 'Türkiye', vergino = '3310456789', vergidaire = 'Kemalpaşa', onmhshesapno = '320.01.00001',
    webadresi = 'www.egeorme.com.tr', defaultpb = 'TL', kurfarki = 1, aktif = 1, satisvadegun = 60,
    bakiyelimiti = 500000, odemeadsoyad = 'Ege Örme Tekstil A.Ş.', odemebankaadi = '0062', odemesubekodu = '0420',
    odemeibanno = 'TR33 0006 2000 4200 0006 2999 01', hesapacilistarihi = CURRENT_DATE - 400, mutabakattarihi = CURRENT_DATE - 30,
    firmasahibi = 'Hakan Ergün', syskullanici = 'Talvo', systarih = CURRENT_DATE - 400
  WHERE kebir = '320' AND kartno = '0001';
UPDATE om_kr_mskart SET mstip = 'TOP', yetkili = 'Elif Demir', telno = '0312 418 55 00', email = 'elif@modabutik.com.tr',
    cep = '0533 260 40 50', cepno = '0533 260 40 50', adres = 'Tunalı Hilmi Cad. No: 88/2', semt = 'Kavaklıdere',
    teslimatadres = 'Tunalı Hilmi Cad. No: 88/2', teslimatsemt = 'Kavaklıdere', teslimatil = 'Ankara', teslimatulke = 'Türkiye',
    vergino = '6140987654', vergidaire = 'Kavaklıdere', onmhshesapno = '120.01.00001', defaultpb = 'TL', kurfarki = 1, aktif = 1,
    musteritemsilcisi = 'Deniz Aksoy', satistemsilcisi = 'Murat Kaya', satisvadegun = 30, iskontooran = 5,
    bakiyelimiti = 150000, ceklimiti = 100000, siparislimiti = 80000, toplamlimit = 250000, adetlimit = 2000,
    hesapacilistarihi = CURRENT_DATE - 200, mutabakattarihi = CURRENT_DATE - 15, firmasahibi = 'Elif Demir',
    ortaklar1 = 'Can Demir', ortaklikyapisi = 'Aile Şirketi', sirketyapisi = 'Limited Şirket',
    sirketkurulustarih = '2012-05-14', instagram = '@modabutik', syskullanici = 'Talvo', systarih = CURRENT_DATE - 200
  WHERE kebir = '120' AND kartno = '0001';
UPDATE OR INSERT INTO om_kr_mskart (kebir, kartno, unvan, mstip, yetkili, telno, email, adres, semt, il, ulke,
    teslimatadres, teslimatsemt, teslimatil, teslimatulke, vergino, vergidaire, onmhshesapno, defaultpb, kurfarki, aktif,
    satisvadegun, bakiyelimiti, hesapacilistarihi, syskullanici, systarih)
  VALUES ('120', '000002', 'Anka Giyim San. ve Tic. Ltd. Şti.', 'TOP', 'Burak Şahin', '0212 511 30 30',
    'burak@ankagiyim.com.tr', 'Merter Keresteciler Sitesi Fatih Cad. No: 21', 'Merter', 'İstanbul', 'Türkiye',
    'Merter Keresteciler Sitesi Fatih Cad. No: 21', 'Merter', 'İstanbul', 'Türkiye', '0710554433', 'Merter', '120.01.00002',
    'TL', 1, 1, 45, 250000, CURRENT_DATE - 90, 'Talvo', CURRENT_DATE - 90)
  MATCHING (kebir, kartno);

UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) VALUES ('120.01', 'YURT İÇİ ALICILAR', 2, 0, 1) MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) VALUES ('120.01.00001', 'Moda Butik Ltd. Şti.', 3, 1, 1) MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) VALUES ('120.01.00002', 'Anka Giyim San. ve Tic. Ltd. Şti.', 3, 1, 1) MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) VALUES ('320.01', 'YURT İÇİ SATICILAR', 2, 0, 1) MATCHING (hesapno);
UPDATE OR INSERT INTO om_kr_hesapplani (hesapno, unvan, duzey, flgalt, aktif) VALUES ('320.01.00001', 'Ege Örme Tekstil A.Ş.', 3, 1, 1) MATCHING (hesapno);

UPDATE OR INSERT INTO crm_kr_ortaklikyapi (id, unvan) VALUES (1, 'Aile Şirketi') MATCHING (id);
UPDATE OR INSERT INTO crm_kr_ortaklikyapi (id, unvan) VALUES (2, 'Ortaklı') MATCHING (id);
UPDATE OR INSERT INTO crm_kr_sirketyapi (id, unvan) VALUES (1, 'Limited Şirket') MATCHING (id);
UPDATE OR INSERT INTO crm_kr_sirketyapi (id, unvan) VALUES (2, 'Anonim Şirket') MATCHING (id);
UPDATE OR INSERT INTO crm_kr_sirketyapi (id, unvan) VALUES (3, 'Şahıs Şirketi') MATCHING (id);
UPDATE OR INSERT INTO crm_kr_mskart (kebir, kartno, firmaunvan, dogumtarih, evlilikdurum, evliliktarih, adres)
  VALUES ('120', '0001', 'Elif Demir', '1984-09-02', 1, '2010-06-19', 'Çankaya / Ankara') MATCHING (kebir, kartno, firmaunvan);
UPDATE OR INSERT INTO crm_kr_magazadetay (kebir, kartno, id, metrekare, tarzi, personel, aciklama, marka)
  VALUES ('120', '0001', 1, 140, 'Kadın giyim', 4, 'Cadde mağazası', 'Moda Butik') MATCHING (kebir, kartno, id);
UPDATE OR INSERT INTO crm_kr_magazadetay (kebir, kartno, id, metrekare, tarzi, personel, aciklama, marka)
  VALUES ('120', '0001', 2, 90, 'Triko ve örme', 2, 'AVM mağazası', 'Moda Butik') MATCHING (kebir, kartno, id);
UPDATE OR INSERT INTO crm_kr_calisilanfirma (kebir, kartno, id, unvan) VALUES ('120', '0001', 1, 'Ege Örme Tekstil A.Ş.') MATCHING (kebir, kartno, id);
UPDATE OR INSERT INTO crm_kr_varliklar (kebir, kartno, id, unvan, tur, adet, deger)
  VALUES ('120', '0001', 1, 'Kavaklıdere', 'İşyeri / Ofis', 1, 4500000) MATCHING (kebir, kartno, id);
