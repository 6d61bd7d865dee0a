page backdrop=rooms/room24 speaker=Name_Drovik term=Story_BG_BG24
  figure drovik1 cool x=-60 y=-180
  prop story/props/teacup x=130 y=-178 scale=0.8
