import java.util.Locale;
import java.util.TimeZone;

/*
 * Long names of daylight time beside standard time: zones whose files give daylight
 * time no name of its own (or the standard one, as South Africa's SAST) still get a daylight
 * long name; GMT and UTC keep one name.
 */
public class ZoneDaylightNames {
    public static void main(String[] args) {
        String[] ids = {"Africa/Johannesburg", "Africa/Harare", "Africa/Nairobi", "Africa/Lagos", "Asia/Tokyo",
            "Asia/Kolkata", "Asia/Karachi", "Asia/Hong_Kong", "Asia/Jakarta", "Asia/Seoul", "Pacific/Guam",
            "Australia/Perth", "America/New_York", "Europe/Paris", "Europe/London", "Africa/Abidjan", "UTC", "GMT"};
        for (String id : ids) {
            TimeZone z = TimeZone.getTimeZone(id);
            System.out.println(id + " | " + z.getDisplayName(false, TimeZone.LONG, Locale.US) + " | "
                    + z.getDisplayName(true, TimeZone.LONG, Locale.US));
        }
    }
}
