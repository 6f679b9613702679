import Kovanta

PlaceholderPage {
    title: "Member Profile"
}
