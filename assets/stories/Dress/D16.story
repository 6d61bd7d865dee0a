page backdrop=story/backdrops/stage speaker=Name_Drovik term=Story_Dress_D16
  figure drovik16 cool x=0 y=-180 scale=1.05
  prop story/props/notes x=-145 y=20
  prop story/props/sparkles x=150 y=40 scale=0.7
