package javax.management;

public class MBeanNotificationInfo implements java.io.Serializable {
    private static final long serialVersionUID = -3888371564530107064L;
    private final String[] types;
    private final String name;
    private final String description;

    public MBeanNotificationInfo(String[] notifTypes, String name, String description) {
        this.types = notifTypes == null ? new String[0] : (String[]) notifTypes.clone();
        this.name = name;
        this.description = description;
    }

    public String[] getNotifTypes() {
        return (String[]) types.clone();
    }

    public String getName() {
        return name;
    }

    public String getDescription() {
        return description;
    }
}
