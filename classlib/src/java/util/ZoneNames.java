/*
 * Names of time zones that the zone files do not hold: the three-letter ids older programs
 * use, and English long names of the common abbreviations. Loaded on first use.
 */
package java.util;

final class ZoneNames {
    private ZoneNames() {
    }

    /** Three-letter ids with a fixed offset. */
    private static final String[][] FIXED = {
        {"EST", "GMT-05:00"}, {"MST", "GMT-07:00"}, {"HST", "GMT-10:00"}
    };

    /** Three-letter ids that stand for a region's zone. */
    private static final String[][] SHORT_IDS = {
        {"ACT", "Australia/Darwin"}, {"AET", "Australia/Sydney"}, {"AGT", "America/Argentina/Buenos_Aires"},
        {"ART", "Africa/Cairo"}, {"AST", "America/Anchorage"}, {"BET", "America/Sao_Paulo"},
        {"BST", "Asia/Dhaka"}, {"CAT", "Africa/Harare"}, {"CNT", "America/St_Johns"},
        {"CST", "America/Chicago"}, {"CTT", "Asia/Shanghai"}, {"EAT", "Africa/Addis_Ababa"},
        {"ECT", "Europe/Paris"}, {"IET", "America/Indiana/Indianapolis"}, {"IST", "Asia/Kolkata"},
        {"JST", "Asia/Tokyo"}, {"MIT", "Pacific/Apia"}, {"NET", "Asia/Yerevan"}, {"NST", "Pacific/Auckland"},
        {"PLT", "Asia/Karachi"}, {"PNT", "America/Phoenix"}, {"PRT", "America/Puerto_Rico"},
        {"PST", "America/Los_Angeles"}, {"SST", "Pacific/Guadalcanal"}, {"VST", "Asia/Ho_Chi_Minh"}
    };

    /** Long names by abbreviation; a zone id first where one abbreviation has several meanings. */
    private static final String[][] LONG_NAMES = {
        {"Europe/Dublin", "IST", "Irish Summer Time"}, {"Europe/Dublin", "GMT", "Greenwich Mean Time"},
        {"Europe/London", "BST", "British Summer Time"}, {"Asia/Jerusalem", "IST", "Israel Standard Time"},
        {"Asia/Jerusalem", "IDT", "Israel Daylight Time"}, {"Asia/Tel_Aviv", "IST", "Israel Standard Time"},
        {"Israel", "IST", "Israel Standard Time"},
        {null, "GMT", "Greenwich Mean Time"}, {null, "UTC", "Coordinated Universal Time"},
        {null, "EST", "Eastern Standard Time"}, {null, "EDT", "Eastern Daylight Time"},
        {null, "CST", "Central Standard Time"}, {null, "CDT", "Central Daylight Time"},
        {null, "MST", "Mountain Standard Time"}, {null, "MDT", "Mountain Daylight Time"},
        {null, "PST", "Pacific Standard Time"}, {null, "PDT", "Pacific Daylight Time"},
        {null, "AKST", "Alaska Standard Time"}, {null, "AKDT", "Alaska Daylight Time"},
        {null, "HST", "Hawaii Standard Time"}, {null, "HDT", "Hawaii Daylight Time"},
        {null, "AST", "Atlantic Standard Time"}, {null, "ADT", "Atlantic Daylight Time"},
        {null, "NST", "Newfoundland Standard Time"}, {null, "NDT", "Newfoundland Daylight Time"},
        {null, "WET", "Western European Time"}, {null, "WEST", "Western European Summer Time"},
        {null, "CET", "Central European Time"}, {null, "CEST", "Central European Summer Time"},
        {null, "MET", "Middle Europe Time"}, {null, "MEST", "Middle Europe Summer Time"},
        {null, "EET", "Eastern European Time"}, {null, "EEST", "Eastern European Summer Time"},
        {null, "MSK", "Moscow Standard Time"}, {null, "IST", "India Standard Time"},
        {null, "PKT", "Pakistan Time"}, {null, "WIB", "West Indonesia Time"},
        {null, "HKT", "Hong Kong Time"}, {null, "PHT", "Philippines Time"}, {null, "PHST", "Philippine Standard Time"},
        {null, "JST", "Japan Standard Time"}, {null, "KST", "Korea Standard Time"},
        {null, "AWST", "Australian Western Standard Time"}, {null, "ACST", "Australian Central Standard Time"},
        {null, "ACDT", "Australian Central Daylight Time"}, {null, "AEST", "Australian Eastern Standard Time"},
        {null, "AEDT", "Australian Eastern Daylight Time"}, {null, "NZST", "New Zealand Standard Time"},
        {null, "NZDT", "New Zealand Daylight Time"}, {null, "SAST", "South Africa Standard Time"},
        {null, "CAT", "Central African Time"}, {null, "EAT", "Eastern African Time"},
        {null, "WAT", "Western African Time"}, {null, "ChST", "Chamorro Standard Time"},
        {null, "SST", "Samoa Standard Time"}
    };

    static String fixedShortID(String id) {
        for (int i = 0; i < FIXED.length; i++) {
            if (FIXED[i][0].equals(id)) {
                return FIXED[i][1];
            }
        }
        return null;
    }

    static String shortIDTarget(String id) {
        if (id.length() != 3) {
            return null;
        }
        for (int i = 0; i < SHORT_IDS.length; i++) {
            if (SHORT_IDS[i][0].equals(id)) {
                return SHORT_IDS[i][1];
            }
        }
        return null;
    }

    static void addShortIDs(Collection<String> ids) {
        for (int i = 0; i < FIXED.length; i++) {
            ids.add(FIXED[i][0]);
        }
        for (int i = 0; i < SHORT_IDS.length; i++) {
            ids.add(SHORT_IDS[i][0]);
        }
    }

    /** The abbreviation of zones that have no file rule to name them: "GMT" and "UTC". */
    static String abbreviation(String id, boolean daylight) {
        if (daylight) {
            return null;
        }
        if (id.equals("GMT") || id.equals("UTC")) {
            return id;
        }
        return null;
    }

    static String longName(String id, String abbreviation) {
        for (int i = 0; i < LONG_NAMES.length; i++) {
            String[] row = LONG_NAMES[i];
            if (row[1].equals(abbreviation) && (row[0] == null || row[0].equals(id))) {
                return row[2];
            }
        }
        return null;
    }

    /**
     * The daylight name made from a standard long name: "Standard Time" becomes "Summer Time"
     * in Europe and Africa and "Daylight Time" elsewhere; a plain "X Time" becomes "X Summer Time".
     * The time scales GMT and UTC keep their one name.
     */
    static String daylightLongName(String id, String standardLong) {
        if (standardLong == null || !standardLong.endsWith(" Time")) {
            return null;
        }
        if (standardLong.endsWith(" Mean Time") || standardLong.endsWith(" Universal Time")) {
            return standardLong;
        }
        if (standardLong.endsWith(" Standard Time")) {
            String region = standardLong.substring(0, standardLong.length() - 14);
            return region + (id.startsWith("Europe/") || id.startsWith("Africa/") ? " Summer Time" : " Daylight Time");
        }
        return standardLong.substring(0, standardLong.length() - 5) + " Summer Time";
    }
}
