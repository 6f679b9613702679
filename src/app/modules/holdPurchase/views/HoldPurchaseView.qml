import Kovanta

PlaceholderPage {
    title: "Hold & Pending"
}
