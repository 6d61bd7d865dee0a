page backdrop=rooms/room13 speaker=Name_Drovik term=Story_Dress_D5
  figure drovik5 determined x=-50 y=-185 scale=1.05
  prop story/props/raincloud x=150 y=70 scale=0.8
