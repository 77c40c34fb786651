/*
 * The characters and strings a DecimalFormat prints and reads for one locale. The currency
 * symbols follow the locale's country; a locale without a known currency gets the generic
 * sign and "XXX".
 */
package java.text;

import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.Serializable;
import java.util.Currency;
import java.util.HashMap;
import java.util.Locale;

public class DecimalFormatSymbols implements Cloneable, Serializable {
    private static final long serialVersionUID = 5772796243397350300L;

    private char zeroDigit;
    private char groupingSeparator;
    private char decimalSeparator;
    private char perMill;
    private char percent;
    private char digit;
    private char patternSeparator;
    private String infinity;
    private String NaN;
    private char minusSign;
    private String currencySymbol;
    private String intlCurrencySymbol;
    private char monetarySeparator;
    private char exponential;
    private String exponentialSeparator;
    private Locale locale;
    private int serialVersionOnStream = 3;
    private transient Currency currency;

    public DecimalFormatSymbols() {
        this(Locale.getDefault());
    }

    /** The symbols made for each locale so far; constructors copy them. */
    private static final HashMap<Locale, DecimalFormatSymbols> CACHE = new HashMap<Locale, DecimalFormatSymbols>();

    public DecimalFormatSymbols(Locale locale) {
        if (locale == null) {
            throw new NullPointerException();
        }
        DecimalFormatSymbols known;
        synchronized (CACHE) {
            known = CACHE.get(locale);
        }
        if (known != null) {
            copyFrom(known);
            return;
        }
        initialize(locale);
        synchronized (CACHE) {
            CACHE.put(locale, (DecimalFormatSymbols) clone());
        }
    }

    private void copyFrom(DecimalFormatSymbols other) {
        zeroDigit = other.zeroDigit;
        groupingSeparator = other.groupingSeparator;
        decimalSeparator = other.decimalSeparator;
        perMill = other.perMill;
        percent = other.percent;
        digit = other.digit;
        patternSeparator = other.patternSeparator;
        infinity = other.infinity;
        NaN = other.NaN;
        minusSign = other.minusSign;
        currencySymbol = other.currencySymbol;
        intlCurrencySymbol = other.intlCurrencySymbol;
        monetarySeparator = other.monetarySeparator;
        exponential = other.exponential;
        exponentialSeparator = other.exponentialSeparator;
        locale = other.locale;
        currency = other.currency;
    }

    private void initialize(Locale locale) {
        this.locale = locale;
        zeroDigit = '0';
        groupingSeparator = NumberLocaleData.groupingSeparator(locale);
        decimalSeparator = NumberLocaleData.decimalSeparator(locale);
        monetarySeparator = decimalSeparator;
        perMill = '\u2030';
        percent = '%';
        digit = '#';
        patternSeparator = ';';
        infinity = "\u221e";
        NaN = "\ufffd";
        minusSign = '-';
        exponential = 'E';
        exponentialSeparator = "E";
        Currency localeCurrency = null;
        try {
            if (locale.getCountry().length() > 0) {
                localeCurrency = Currency.getInstance(locale);
            }
        } catch (IllegalArgumentException e) {
            localeCurrency = null;
        }
        if (localeCurrency != null) {
            currency = localeCurrency;
            intlCurrencySymbol = localeCurrency.getCurrencyCode();
            currencySymbol = localeCurrency.getSymbol(locale);
        } else {
            intlCurrencySymbol = "XXX";
            currencySymbol = "\u00a4";
            try {
                currency = Currency.getInstance("XXX");
            } catch (IllegalArgumentException e) {
                currency = null;
            }
        }
    }

    public static Locale[] getAvailableLocales() {
        return Locale.getAvailableLocales();
    }

    public static final DecimalFormatSymbols getInstance() {
        return new DecimalFormatSymbols(Locale.getDefault());
    }

    public static final DecimalFormatSymbols getInstance(Locale locale) {
        return new DecimalFormatSymbols(locale);
    }

    public char getZeroDigit() {
        return zeroDigit;
    }

    public void setZeroDigit(char zeroDigit) {
        this.zeroDigit = zeroDigit;
    }

    public char getGroupingSeparator() {
        return groupingSeparator;
    }

    public void setGroupingSeparator(char groupingSeparator) {
        this.groupingSeparator = groupingSeparator;
    }

    public char getDecimalSeparator() {
        return decimalSeparator;
    }

    public void setDecimalSeparator(char decimalSeparator) {
        this.decimalSeparator = decimalSeparator;
    }

    public char getPerMill() {
        return perMill;
    }

    public void setPerMill(char perMill) {
        this.perMill = perMill;
    }

    public char getPercent() {
        return percent;
    }

    public void setPercent(char percent) {
        this.percent = percent;
    }

    public char getDigit() {
        return digit;
    }

    public void setDigit(char digit) {
        this.digit = digit;
    }

    public char getPatternSeparator() {
        return patternSeparator;
    }

    public void setPatternSeparator(char patternSeparator) {
        this.patternSeparator = patternSeparator;
    }

    public String getInfinity() {
        return infinity;
    }

    public void setInfinity(String infinity) {
        this.infinity = infinity;
    }

    public String getNaN() {
        return NaN;
    }

    public void setNaN(String NaN) {
        this.NaN = NaN;
    }

    public char getMinusSign() {
        return minusSign;
    }

    public void setMinusSign(char minusSign) {
        this.minusSign = minusSign;
    }

    public String getCurrencySymbol() {
        return currencySymbol;
    }

    public void setCurrencySymbol(String currency) {
        currencySymbol = currency;
    }

    public String getInternationalCurrencySymbol() {
        return intlCurrencySymbol;
    }

    /** A valid ISO 4217 code also sets the currency; any other string clears it. */
    public void setInternationalCurrencySymbol(String currencyCode) {
        intlCurrencySymbol = currencyCode;
        currency = null;
        if (currencyCode != null) {
            try {
                currency = Currency.getInstance(currencyCode);
                currencySymbol = currency.getSymbol(locale);
            } catch (IllegalArgumentException e) {
                currency = null;
            }
        }
    }

    public Currency getCurrency() {
        return currency;
    }

    public void setCurrency(Currency currency) {
        if (currency == null) {
            throw new NullPointerException();
        }
        this.currency = currency;
        intlCurrencySymbol = currency.getCurrencyCode();
        currencySymbol = currency.getSymbol(locale);
    }

    public char getMonetaryDecimalSeparator() {
        return monetarySeparator;
    }

    public void setMonetaryDecimalSeparator(char sep) {
        monetarySeparator = sep;
    }

    public String getExponentSeparator() {
        return exponentialSeparator;
    }

    public void setExponentSeparator(String exp) {
        if (exp == null) {
            throw new NullPointerException();
        }
        exponentialSeparator = exp;
    }

    public Object clone() {
        try {
            return super.clone();
        } catch (CloneNotSupportedException e) {
            throw new InternalError();
        }
    }

    private static boolean same(Object a, Object b) {
        return a == null ? b == null : a.equals(b);
    }

    public boolean equals(Object obj) {
        if (obj == this) {
            return true;
        }
        if (obj == null || getClass() != obj.getClass()) {
            return false;
        }
        DecimalFormatSymbols other = (DecimalFormatSymbols) obj;
        return zeroDigit == other.zeroDigit && groupingSeparator == other.groupingSeparator
                && decimalSeparator == other.decimalSeparator && percent == other.percent
                && perMill == other.perMill && digit == other.digit && minusSign == other.minusSign
                && patternSeparator == other.patternSeparator && same(infinity, other.infinity)
                && same(NaN, other.NaN) && same(currencySymbol, other.currencySymbol)
                && same(intlCurrencySymbol, other.intlCurrencySymbol) && same(currency, other.currency)
                && monetarySeparator == other.monetarySeparator
                && same(exponentialSeparator, other.exponentialSeparator) && same(locale, other.locale);
    }

    public int hashCode() {
        int result = zeroDigit;
        result = result * 37 + groupingSeparator;
        result = result * 37 + decimalSeparator;
        return result;
    }

    private void readObject(ObjectInputStream stream) throws IOException, ClassNotFoundException {
        stream.defaultReadObject();
        if (serialVersionOnStream < 1) {
            monetarySeparator = decimalSeparator;
            exponential = 'E';
        }
        if (serialVersionOnStream < 2) {
            locale = Locale.ROOT;
        }
        if (serialVersionOnStream < 3) {
            exponentialSeparator = String.valueOf(exponential);
        }
        serialVersionOnStream = 3;
        if (intlCurrencySymbol != null) {
            try {
                currency = Currency.getInstance(intlCurrencySymbol);
            } catch (IllegalArgumentException e) {
                currency = null;
            }
        }
    }
}
