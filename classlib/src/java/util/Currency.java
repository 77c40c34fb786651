/*
 * An ISO 4217 currency. One instance per code; the currency of a country comes from the table
 * below (ISO 3166 countries, current currencies). Symbols are the local ones in the
 * currency's home locales, else the code.
 */
package java.util;

import java.io.Serializable;

public final class Currency implements Serializable {
    private static final long serialVersionUID = -158308464356906721L;

    /** Every ISO 4217 code known here. */
    private static final String CODES = "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV "
            + "BRL BSD BTN BWP BYN BZD CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD "
            + "EGP ERN ETB EUR FJD FKP GBP GEL GHS GIP GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK "
            + "JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP "
            + "MRU MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD "
            + "RUB RWF SAR SBD SCR SDG SEK SGD SHP SLE SLL SOS SRD SSP STN SVC SYP SZL THB TJS TMT TND TOP TRY TTD "
            + "TWD TZS UAH UGX USD USN UYI UYU UYW UZS VED VES VND VUV WST XAF XAG XAU XBA XBB XBC XBD XCD XDR XOF "
            + "XPD XPF XPT XSU XTS XUA XXX YER ZAR ZMW ZWG ZWL ";

    /** Country and its currency ("--": none), sorted by country. */
    private static final String COUNTRIES = "AD EUR AE AED AF AFN AG XCD AI XCD AL ALL AM AMD AO AOA AQ --- AR ARS "
            + "AS USD AT EUR AU AUD AW AWG AX EUR AZ AZN BA BAM BB BBD BD BDT BE EUR BF XOF BG BGN BH BHD BI BIF "
            + "BJ XOF BL EUR BM BMD BN BND BO BOB BQ USD BR BRL BS BSD BT BTN BV NOK BW BWP BY BYN BZ BZD CA CAD "
            + "CC AUD CD CDF CF XAF CG XAF CH CHF CI XOF CK NZD CL CLP CM XAF CN CNY CO COP CR CRC CU CUP CV CVE "
            + "CW ANG CX AUD CY EUR CZ CZK DE EUR DJ DJF DK DKK DM XCD DO DOP DZ DZD EC USD EE EUR EG EGP EH MAD "
            + "ER ERN ES EUR ET ETB FI EUR FJ FJD FK FKP FM USD FO DKK FR EUR GA XAF GB GBP GD XCD GE GEL GF EUR "
            + "GG GBP GH GHS GI GIP GL DKK GM GMD GN GNF GP EUR GQ XAF GR EUR GS GBP GT GTQ GU USD GW XOF GY GYD "
            + "HK HKD HM AUD HN HNL HR EUR HT HTG HU HUF ID IDR IE EUR IL ILS IM GBP IN INR IO USD IQ IQD IR IRR "
            + "IS ISK IT EUR JE GBP JM JMD JO JOD JP JPY KE KES KG KGS KH KHR KI AUD KM KMF KN XCD KP KPW KR KRW "
            + "KW KWD KY KYD KZ KZT LA LAK LB LBP LC XCD LI CHF LK LKR LR LRD LS LSL LT EUR LU EUR LV EUR LY LYD "
            + "MA MAD MC EUR MD MDL ME EUR MF EUR MG MGA MH USD MK MKD ML XOF MM MMK MN MNT MO MOP MP USD MQ EUR "
            + "MR MRU MS XCD MT EUR MU MUR MV MVR MW MWK MX MXN MY MYR MZ MZN NA NAD NC XPF NE XOF NF AUD NG NGN "
            + "NI NIO NL EUR NO NOK NP NPR NR AUD NU NZD NZ NZD OM OMR PA PAB PE PEN PF XPF PG PGK PH PHP PK PKR "
            + "PL PLN PM EUR PN NZD PR USD PS ILS PT EUR PW USD PY PYG QA QAR RE EUR RO RON RS RSD RU RUB RW RWF "
            + "SA SAR SB SBD SC SCR SD SDG SE SEK SG SGD SH SHP SI EUR SJ NOK SK EUR SL SLE SM EUR SN XOF SO SOS "
            + "SR SRD SS SSP ST STN SV SVC SX ANG SY SYP SZ SZL TC USD TD XAF TF EUR TG XOF TH THB TJ TJS TK NZD "
            + "TL USD TM TMT TN TND TO TOP TR TRY TT TTD TV AUD TW TWD TZ TZS UA UAH UG UGX UM USD US USD UY UYU "
            + "UZ UZS VA EUR VC XCD VE VES VG USD VI USD VN VND VU VUV WF XPF WS WST XK EUR YE YER YT EUR ZA ZAR "
            + "ZM ZMW ZW ZWG ";

    private static final String NO_DIGITS = "BIF BYR CLP DJF GNF ISK JPY KMF KRW PYG RWF UGX UYI VND VUV XAF XOF XPF ";
    private static final String THREE_DIGITS = "BHD IQD JOD KWD LYD OMR TND ";
    private static final String FOUR_DIGITS = "CLF UYW ";
    private static final String NO_FRACTION = "XAG XAU XBA XBB XBC XBD XDR XPD XPT XSU XTS XUA XXX ";

    /** "country:code=symbol" for the symbols locales show instead of the code. */
    private static final String SYMBOLS = " US:USD=$ CA:CAD=$ AU:AUD=$ NZ:NZD=$ GB:GBP=\u00a3 JP:JPY=\uffe5 CN:CNY=\uffe5"
            + " KR:KRW=\uffe6 GB:EUR=\u20ac CH:CHF=SFr. BR:BRL=R$ IN:INR=Rs. MX:MXN=$ CA:USD=US$ BR:USD=US$ DE:EUR=\u20ac"
            + " TW:TWD=NT$ FR:EUR=\u20ac IT:EUR=\u20ac ES:EUR=\u20ac AT:EUR=\u20ac BE:EUR=\u20ac NL:EUR=\u20ac"
            + " PT:EUR=\u20ac FI:EUR=\u20ac IE:EUR=\u20ac GR:EUR=\u20ac LU:EUR=\u20ac ";

    private static final HashMap<String, Currency> INSTANCES = new HashMap<String, Currency>();

    /** The serial field. */
    private final String currencyCode;
    private final transient int fractionDigits;

    private Currency(String currencyCode) {
        this.currencyCode = currencyCode;
        String key = currencyCode + " ";
        if (NO_DIGITS.indexOf(key) >= 0) {
            fractionDigits = 0;
        } else if (THREE_DIGITS.indexOf(key) >= 0) {
            fractionDigits = 3;
        } else if (FOUR_DIGITS.indexOf(key) >= 0) {
            fractionDigits = 4;
        } else if (NO_FRACTION.indexOf(key) >= 0) {
            fractionDigits = -1;
        } else {
            fractionDigits = 2;
        }
    }

    public static Currency getInstance(String currencyCode) {
        if (currencyCode == null) {
            throw new NullPointerException();
        }
        synchronized (INSTANCES) {
            Currency currency = INSTANCES.get(currencyCode);
            if (currency != null) {
                return currency;
            }
            if (currencyCode.length() != 3 || !isUpper(currencyCode) || CODES.indexOf(currencyCode + " ") % 4 != 0) {
                throw new IllegalArgumentException();
            }
            currency = new Currency(currencyCode);
            INSTANCES.put(currencyCode, currency);
            return currency;
        }
    }

    private static boolean isUpper(String code) {
        for (int i = 0; i < code.length(); i++) {
            if (code.charAt(i) < 'A' || code.charAt(i) > 'Z') {
                return false;
            }
        }
        return true;
    }

    /** The currency of the locale's country; null for a country without one. */
    public static Currency getInstance(Locale locale) {
        String country = locale.getCountry();
        if (country == null || country.length() != 2 || !isUpper(country)) {
            throw new IllegalArgumentException();
        }
        int at = COUNTRIES.indexOf(country + " ");
        while (at >= 0 && at % 7 != 0) {
            at = COUNTRIES.indexOf(country + " ", at + 1);
        }
        if (at < 0) {
            throw new IllegalArgumentException();
        }
        String code = COUNTRIES.substring(at + 3, at + 6);
        return code.equals("---") ? null : getInstance(code);
    }

    public String getCurrencyCode() {
        return currencyCode;
    }

    public String getSymbol() {
        return getSymbol(Locale.getDefault());
    }

    public String getSymbol(Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        String key = " " + locale.getCountry() + ":" + currencyCode + "=";
        int at = locale.getCountry().length() == 2 ? SYMBOLS.indexOf(key) : -1;
        if (at < 0) {
            return currencyCode;
        }
        int start = at + key.length();
        return SYMBOLS.substring(start, SYMBOLS.indexOf(' ', start));
    }

    public int getDefaultFractionDigits() {
        return fractionDigits;
    }

    public String toString() {
        return currencyCode;
    }

    private Object readResolve() {
        return getInstance(currencyCode);
    }
}
