/*
 * UTCTime and GeneralizedTime: parsing to and writing from milliseconds since the epoch, in UTC.
 * UTCTime years 50..99 are 19xx, 00..49 are 20xx. Fields are range-checked.
 */
package norq.security.der;

import java.io.IOException;
import java.util.Date;

final class DerTime {
    private DerTime() {
    }

    static Date parse(byte[] d, int from, int to, boolean generalized) throws IOException {
        int p = from;
        int year;
        if (generalized) {
            year = digits(d, p, 4, to);
            p += 4;
        } else {
            year = digits(d, p, 2, to);
            p += 2;
            year += year >= 50 ? 1900 : 2000;
        }
        int month = digits(d, p, 2, to);
        int day = digits(d, p + 2, 2, to);
        int hour = digits(d, p + 4, 2, to);
        int minute = digits(d, p + 6, 2, to);
        p += 8;
        int second = 0;
        if (p < to && d[p] >= '0' && d[p] <= '9') {
            second = digits(d, p, 2, to);
            p += 2;
        }
        int millis = 0;
        if (generalized && p < to && (d[p] == '.' || d[p] == ',')) {
            p++;
            int scale = 100;
            int count = 0;
            while (p < to && d[p] >= '0' && d[p] <= '9') {
                millis += (d[p] - '0') * scale;
                scale /= 10;
                p++;
                count++;
            }
            if (count == 0) {
                throw bad(generalized);
            }
        }
        long offsetMinutes = 0;
        if (p < to && d[p] == 'Z') {
            p++;
        } else if (p < to && (d[p] == '+' || d[p] == '-')) {
            int sign = d[p] == '+' ? 1 : -1;
            int oh = digits(d, p + 1, 2, to);
            int om = digits(d, p + 3, 2, to);
            if (oh > 23 || om > 59) {
                throw bad(generalized);
            }
            offsetMinutes = sign * (oh * 60 + om);
            p += 5;
        } else {
            throw bad(generalized);
        }
        if (p != to || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23
                || minute > 59 || second > 59) {
            throw bad(generalized);
        }
        long days = daysFromCivil(year, month, day);
        long t = ((days * 24 + hour) * 60 + minute) * 60 + second;
        t -= offsetMinutes * 60;
        return new Date(t * 1000 + millis);
    }

    private static IOException bad(boolean generalized) {
        return new IOException(generalized ? "Bad DER GeneralizedTime" : "Bad DER UTCTime");
    }

    private static int digits(byte[] d, int p, int n, int to) throws IOException {
        if (p + n > to) {
            throw new IOException("Bad DER time");
        }
        int v = 0;
        for (int i = 0; i < n; i++) {
            int c = d[p + i];
            if (c < '0' || c > '9') {
                throw new IOException("Bad DER time");
            }
            v = v * 10 + (c - '0');
        }
        return v;
    }

    static int daysInMonth(int year, int month) {
        switch (month) {
        case 2:
            return (year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) ? 29 : 28;
        case 4: case 6: case 9: case 11:
            return 30;
        default:
            return 31;
        }
    }

    /** Days since 1970-01-01 of a proleptic Gregorian date. */
    static long daysFromCivil(long y, int m, int d) {
        y -= m <= 2 ? 1 : 0;
        long era = (y >= 0 ? y : y - 399) / 400;
        long yoe = y - era * 400;
        long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }

    /** {year, month, day, hour, minute, second} in UTC of a time in milliseconds. */
    static int[] fields(long millis) {
        long secs = floorDiv(millis, 1000L);
        long days = floorDiv(secs, 86400L);
        long rem = secs - days * 86400L;
        long z = days + 719468;
        long era = (z >= 0 ? z : z - 146096) / 146097;
        long doe = z - era * 146097;
        long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
        long y = yoe + era * 400;
        long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
        long mp = (5 * doy + 2) / 153;
        int d = (int) (doy - (153 * mp + 2) / 5 + 1);
        int m = (int) (mp < 10 ? mp + 3 : mp - 9);
        if (m <= 2) {
            y++;
        }
        return new int[] {(int) y, m, d, (int) (rem / 3600), (int) (rem / 60 % 60), (int) (rem % 60)};
    }

    private static long floorDiv(long a, long b) {
        long q = a / b;
        return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
    }

    /** YYMMDDHHMMSSZ or YYYYMMDDHHMMSSZ (whole seconds, as DER requires for certificates). */
    static byte[] format(long millis, boolean generalized) {
        int[] f = fields(millis);
        StringBuilder b = new StringBuilder();
        if (generalized) {
            pad(b, f[0], 4);
        } else {
            pad(b, f[0] % 100, 2);
        }
        for (int i = 1; i < 6; i++) {
            pad(b, f[i], 2);
        }
        b.append('Z');
        byte[] out = new byte[b.length()];
        for (int i = 0; i < out.length; i++) {
            out[i] = (byte) b.charAt(i);
        }
        return out;
    }

    private static void pad(StringBuilder b, int v, int width) {
        String s = Integer.toString(v);
        for (int i = s.length(); i < width; i++) {
            b.append('0');
        }
        b.append(s);
    }
}
